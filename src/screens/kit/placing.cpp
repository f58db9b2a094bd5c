#include "screens/kit/placing.h"

#include "engine/ui/stack.h"

namespace purrlo::screens::kit {

Node& AddRow(Node& column, std::string name, float height) {
  Node& row = column.AddChild(std::move(name));
  row.Add<StackItem>(StackItem::Options{.size = {0, height}});
  return row;
}

}  // namespace purrlo::screens::kit
