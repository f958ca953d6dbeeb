/*
 * Adds buttons and labels to a caller's group and returns handles; buttons also get the shared
 * input router.
 */
#include "shell/ui.hpp"

namespace velmora {

Handle<Button> Ui::newButton(Group& parent, ButtonOptions options) const
{
    if (options.image.empty())
        return {};
    return parent.add<Button>(input_, std::move(options));
}

Handle<Label> Ui::newLabel(Group& parent, LabelOptions options) const
{
    return parent.add<Label>(std::move(options));
}

} // namespace velmora
