#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace engine {

class Label;

/// A choice of one text among several. A tap unfolds the options below it, above the rest of its canvas; a tap on one
/// of them, or anywhere else, folds them again.
class Dropdown final : public PointerHandler {
public:
    /// Gives an option's object, which is as large as the dropdown, its look.
    using RowTemplate = std::function<void(Object& row, const std::string& text, bool chosen)>;

    Dropdown(Label& caption, RowTemplate row_template);

    const std::vector<std::string>& options() const { return options_; }
    /// Also chooses the first, silently.
    void set_options(std::vector<std::string> options);
    int value() const { return value_; }
    void set_value(int index);

    Signal<int> changed;

private:
    void on_tap() override;
    void on_disable() override { fold(); }
    void fold();

    Ref<Label> caption_;
    RowTemplate row_template_;
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace engine
