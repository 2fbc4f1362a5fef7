/*
 * Flies the box through the stages of Flight, advanced each update by Loop_Update. Showing the box
 * runs on_enable, which picks a start and lets Launch set it moving. Once well inside the area it
 * bounces through Move_Inside, until Start_Move_Outside lets it run straight out. Set_Hide_Item
 * then hides it and runs the stored action.
 */
#include "screens/match/gift/item_gift_in_game.h"

#include "foundation/save/data_saved.h"

namespace {

using enum Type_Direction;

constexpr std::array kEdges{Right, Left, Top, Bottom};
constexpr float kLeastAreaSide = 500;
constexpr Vec2 kCanvasCorner{540, 960};
constexpr float kEnteredMargin = 100;  // how far in the box must be before it starts to bounce
constexpr float kClearMargin = 10;     // how far back in it must be before it bounces again
constexpr float kLaunchDelay = 0.15f;
constexpr float kSecondsToVanish = 2;

}  // namespace

Type_Direction Point_Start_Item_Gift::Get_Random_Direction() const {
    return engine::random().pick(m_Direction_Start);
}

// A name gives the edge that the box comes from, and then the way it leans.
Vec2 Item_Gift_In_Game::Get_Direction(Type_Direction launch) {
    // Only the signs matter, as Loop_Update normalizes the vector: at a speed of 200 each axis
    // gets about 141 pixels a second.
    switch (launch) {
        case Bottom_Right:
        case Left_Top:
            return {30, 30};
        case Top_Right:
        case Left_Bottom:
            return {30, -30};
        case Bottom_Left:
        case Right_Top:
            return {-30, 30};
        case Top_Left:
        case Right_Bottom:
            return {-30, -30};
        default:
            return {};
    }
}

void Item_Gift_In_Game::Update_Pos_Bound(Vec2 top_Right, Vec2 bottom_Left) {
    // Adding absolute values gives the true width and height only when the corners lie on opposite
    // sides of the origin. Corners of (232, 268) and (-308, -588) give 540 by 856, which passes
    // the limit of 500.
    const Vec2 span = glm::abs(top_Right) + glm::abs(bottom_Left);
    const bool is_Roomy = span.x >= kLeastAreaSide && span.y >= kLeastAreaSide;
    topRightPosition = is_Roomy ? top_Right : kCanvasCorner;
    botLeftPosition = is_Roomy ? bottom_Left : -kCanvasCorner;
}

void Item_Gift_In_Game::on_enable() {
    const Point_Start_Item_Gift& start = engine::random().pick(m_All_Point_Start);
    object().set_local_position(start.m_Position);
    m_Flight = Flight::Waiting;
    direction = {};
    m_Direction_Reflect = None;
    m_Tut_UI_Hand->set_active(!DataSaved::Get_Is_Complete_Tut_Gift_In_Game());
    start_routine(Launch(start.Get_Random_Direction()));
}

Routine Item_Gift_In_Game::Launch(Type_Direction launch) {
    co_await engine::wait::seconds(kLaunchDelay);
    direction = Get_Direction(launch);
    // The box already moves during this second wait, which runs on real time, but it cannot bounce
    // before the stage becomes Entering.
    co_await engine::wait::real_seconds(kLaunchDelay);
    m_Flight = Flight::Entering;
}

void Item_Gift_In_Game::Start_Move_Outside(Action action_Move_Done) {
    m_Action_Move_Done = std::move(action_Move_Done);
    m_Flight = Flight::Leaving;
}

void Item_Gift_In_Game::Set_Hide_Item() {
    object().set_active(false);
    if (m_Action_Move_Done) m_Action_Move_Done();
}

void Item_Gift_In_Game::Loop_Update() {
    if (!running()) return;
    // A box that starts on the left edge at -308 has no clearance there, and must pass -208 before
    // it may bounce.
    if (m_Flight == Flight::Entering && Is_Inside(kEnteredMargin)) m_Flight = Flight::Bouncing;
    if (m_Flight == Flight::Bouncing) Move_Inside();
    if (m_Flight == Flight::Leaving && !Is_Inside(0)) {
        // Gone keeps the hiding from being queued again on the next update. The direction stays
        // set, so the box drifts on for the two seconds, about 400 pixels.
        m_Flight = Flight::Gone;
        call_later("Set_Hide_Item", kSecondsToVanish, [this] { Set_Hide_Item(); });
    }
    // Normalizing a zero vector would divide by zero and spoil the position.
    if (direction == Vec2{}) return;
    object().set_local_position(object().local_position() +
                                glm::normalize(direction) * moveSpeed * engine::clock().delta());
}

bool Item_Gift_In_Game::Is_Inside(float margin) const {
    return std::ranges::all_of(kEdges, [&](Type_Direction edge) { return Get_Clearance(edge) > margin; });
}

float Item_Gift_In_Game::Get_Clearance(Type_Direction edge) const {
    const Vec2 here = object().local_position();
    if (edge == Right) return topRightPosition.x - here.x;
    if (edge == Left) return here.x - botLeftPosition.x;
    return edge == Top ? topRightPosition.y - here.y : here.y - botLeftPosition.y;
}

void Item_Gift_In_Game::Move_Inside() {
    // Until the box is clear of the edge it last hit, no further turn is made. Otherwise a box
    // still past the edge would flip back and forth on every update.
    if (m_Direction_Reflect != None) {
        if (Get_Clearance(m_Direction_Reflect) > kClearMargin) m_Direction_Reflect = None;
        return;
    }
    const auto crossed = std::ranges::find_if(kEdges, [this](Type_Direction edge) { return Get_Clearance(edge) < 0; });
    if (crossed == kEdges.end()) return;
    m_Direction_Reflect = *crossed;
    (*crossed == Right || *crossed == Left ? direction.x : direction.y) *= -1;
}
