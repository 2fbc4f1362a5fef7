#include "screens/saving/ui_save_notice.h"
#include "screens/widgets/kit.h"

namespace {

// Below the counters of the home and the head-up display of a night, and above the other toasts.
constexpr float kToastTop = 250;

}  // namespace

UI_Save_Notice& UI_Save_Notice::Build(Object& object) {
    auto& self = object.add<UI_Save_Notice>();
    const auto toast = kit::Toast(kit::Screen(object, "UI_Save_Notice"), "Toast").Top(kToastTop);
    self.m_Toast = toast;
    self.m_Content = toast;
    return self;
}
