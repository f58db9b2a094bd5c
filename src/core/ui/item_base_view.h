#pragma once

#include "core/records/item_base_data.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The base of the cells of every scrolling list: a component on a cell of a RecyclingList, which
// any row record can be handed to. Each kind of cell fills its row from the record, and keeps what
// it needs of the record besides.
class ItemBaseView : public Component {
 public:
  // The list's own refresh of a cell that stays in sight.
  virtual void RefreshCellView() {}
  // Keeps the record's base; a kind that overrides it calls this one too.
  virtual void SetData(const ItemBaseData& data) { data_ = data; }

  const ItemBaseData& Data() const { return data_; }

 private:
  ItemBaseData data_;
};

}  // namespace purrlo::core
