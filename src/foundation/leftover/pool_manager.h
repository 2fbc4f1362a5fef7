// An example of pooling: texts that are taken, scattered about and given back. The game does not use it.
#pragma once

#include <forward_list>
#include <variant>

#include "foundation/prelude.h"

class Pool_Manager : public Component {
public:
    enum class PoolType { Stack, LinkedList };

    PoolType poolType = PoolType::Stack;  // read when the pool is first used
    bool collectionChecks = true;         // giving back an idle text throws
    int maxPoolSize = 10;                 // idle texts beyond this are destroyed

    WorldText& Get();
    void Release(WorldText& text);
    int CountInactive();

    // Shows the pool's size, and a button that scatters some texts.
    void Build_Debug_Panel(Object& canvas);

private:
    using Stack = std::vector<Ref<WorldText>>;
    using Linked_List = std::forward_list<Ref<WorldText>>;

    std::variant<Stack, Linked_List>& Pool();
    void Create_Particles();
    void on_update() override;

    std::optional<std::variant<Stack, Linked_List>> m_Pool;
    Ref<Label> m_Txt_Size;
};

// Returns its text to the pool when the particles on its object, if it has any, have played.
class Pool_Text : public Component {
public:
    Ref<WorldText> system;
    Ref<Pool_Manager> pool;

private:
    void on_start() override;
    void on_enable() override;
};
