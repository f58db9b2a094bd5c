#pragma once

namespace purrlo::meta {

// A kind of money. The name is part of its stored key, so a value must never be renamed.
enum class CurrencyType { Coin };

}  // namespace purrlo::meta
