/*
 * Builds the log's object with three labels of one size and style, each stored in the field that
 * its print operation uses.
 */
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/components/ui_log.h"

namespace {

Label& Add_Text(Object& parent, const char* name, float y) {
    Object& object = parent.add_child(name, {0, y});
    Widget::of(object).set_size({1040, 200});
    return object.add<Label>(engine::TextStyle{
        .size = 26, .align = engine::TextAlign::Left, .anchor = engine::TextAnchor::Top, .tags = false});
}

}  // namespace

UI_Log& UI_Log::Build(Object& object) {
    object.set_name("UI_Log");
    auto& log = object.add<UI_Log>();
    // The heights step by 220 and each box is 200 high, which leaves 20 between neighbours.
    log.m_Txt_Content = Add_Text(object, "Content", 560);
    log.m_Txt_Content_2 = Add_Text(object, "Content_2", 340);
    log.m_Txt_Content_FB = Add_Text(object, "Content_FB", 120);
    return log;
}
