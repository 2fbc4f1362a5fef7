// Base of the shop's tiles that have a price. It remembers who opened the shop, so that a player who runs short and
// comes back through the not-enough popup can still find the way out.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class Shop_Tile : public Component {
public:
    virtual void Update_UI() = 0;
    // Keeps the opener it has when the shop was opened on itself.
    void Update_UI(From_UI prev_UI, From_UI from_UI);

protected:
    // The tile is redrawn whenever its balance of `currency` changes.
    explicit Shop_Tile(Type_Money currency) : m_Currency(currency) {}

    void on_enable() override;
    void on_disable() override;
    void Report_Shortage() const;

private:
    Type_Money m_Currency;
    From_UI m_From_UI = From_UI::UI_Home;
};
