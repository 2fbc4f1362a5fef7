// The inn behind the hub, and what moves about it: lamplight, chimney smoke, stars, bats and fireflies. Each mover's
// look is a function of the time, so there is nothing to catch up on after the hub was hidden.
#pragma once

#include <functional>
#include <vector>

#include "foundation/prelude.h"

class Home_Scenery final : public Component {
public:
    static Home_Scenery& Build(Object& object);

    // From the picture's own pixels, which count from its top left corner, to the scenery's.
    static constexpr Vec2 Spot(float x, float y) { return {x - 540, 960 - y}; }

private:
    using Move = std::function<void(Image&, float seconds)>;

    struct Mover {
        Ref<Image> image;
        Move move;
    };

    void on_create() override;
    void on_update() override;

    Image& Add(const char* art, float side, Vec2 place, Move move);
    void Add_Stars();
    void Add_Smoke();
    void Add_Lamplight();
    void Add_Bats();
    void Add_Fireflies();

    std::vector<Mover> m_Movers;
};
