// Loads figures by address, and keeps the equipped character's ready for the home screen. A load ends in a later frame,
// also after a scene change. Its completion is not called when the load fails, which is logged, or when the requester
// is gone.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "foundation/singleton.h"

namespace engine {
struct AudioClip;
struct RigData;
}  // namespace engine

class BundleObjectLoader : public SingletonLate<BundleObjectLoader> {
public:
    template <class T>
    using Completion = std::function<void(const T&)>;
    // Makes an object that shows a figure; give it to spawn.
    using Model = engine::Template<Rig>;
    using Asset = std::variant<const engine::RigData*, Sprite, const engine::AudioClip*>;

    // `overlay` is shown while a "with loading" load runs.
    explicit BundleObjectLoader(Ref<Object> overlay = {}) : canvas(overlay) {}

    void LoadSkeletonDataAssetFromFile(Owner requester, std::string address, Completion<engine::RigData> done);
    void LoadFromFile(Owner requester, std::string address, Completion<Model> done);
    void LoadFromFileWithLoading(Owner requester, std::string address, Completion<Model> done);
    void LoadObjectFromFile(Owner requester, std::string address, Completion<Asset> done);
    void LoadObjectFromFileWithLoading(Owner requester, std::string address, Completion<Asset> done);

    // Loads the equipped character in the first skin.
    void Load_Skin_Asset_In_Home();
    // Null until the first load has ended.
    const engine::RigData* Get_Skin_Start_In_Home() const { return m_Skin_In_Home; }
    void Set_Skin_Start_In_Home(const engine::RigData& skin) { m_Skin_In_Home = &skin; }

private:
    void on_start() override;

    Routine Show_Overlay_While_Loading();

    const engine::RigData* m_Skin_In_Home = nullptr;
    Ref<Object> canvas;
};
