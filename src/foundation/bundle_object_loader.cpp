/*
 * Turns an address into rig data, a figure template or an asset, one frame after the request. The
 * public loads differ in the finder they hand to Load, which waits, looks the address up and calls
 * the completion. The variants with an overlay start a second routine beside the load, which shows
 * the canvas for that same frame. At its start the loader requests the equipped character's rig by
 * the same path and stores it.
 */
#include "foundation/bundle_object_loader.h"

#include <optional>

#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"

namespace {

using Model = BundleObjectLoader::Model;
using Asset = BundleObjectLoader::Asset;

// What a finder found, and the name that the found asset gives itself.
template <class T>
struct Found {
    T result;
    std::string_view name;
};

// Each finder throws when the address leads nowhere.

Found<const engine::RigData*> Find_Skeleton(const std::string& address) {
    const engine::RigData& data = engine::rig_data(address);
    return {&data, data.name};
}

Found<Model> Find_Model(const std::string& address) {
    const engine::RigData& data = engine::rig_data(address);
    // Nothing is built yet: the object gets its name and Rig when the template is run. The rig
    // data is captured by reference, so it must outlive the template.
    return {[&data](Object& object) -> Rig& {
                object.set_name(data.name);
                Rig& rig = object.add<Rig>();
                rig.set_data(data);
                return rig;
            },
            data.name};
}

// The order decides when an address fits several kinds: a sprite wins over an audio clip, and a
// clip over a rig. The first two lookups report a miss by an empty result; the rig lookup comes
// last because it throws.
Found<Asset> Find_Asset(const std::string& address) {
    if (const Sprite picture = engine::find_sprite(address)) return {picture, picture.name()};
    if (const engine::AudioClip* clip = engine::find_audio_clip(address)) return {clip, clip->name};
    const Found<const engine::RigData*> skeleton = Find_Skeleton(address);
    return {skeleton.result, skeleton.name};
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when references to the caller's arguments could dangle.
template <class T>
Routine Load(Owner requester, std::string address, Found<T> (*find)(const std::string&),
             BundleObjectLoader::Completion<T> done) {
    constexpr bool kIsSkeleton = std::is_same_v<T, const engine::RigData*>;
    co_await engine::wait::frame();
    std::optional<Found<T>> found;
    // Just the lookup is guarded, so an exception from the completion is not reported as a failed
    // load.
    try {
        found = find(address);
    } catch (const std::exception&) {
        engine::log::error("Fail to load {}{}", kIsSkeleton ? "skeleton " : "", address);
        co_return;
    }
    if (requester) done(found->result);
    if (!kIsSkeleton) engine::log::info("Complete load {}", found->name);
}

}  // namespace

void BundleObjectLoader::on_start() {
    SingletonLate::on_start();
    Load_Skin_Asset_In_Home();
}

void BundleObjectLoader::LoadSkeletonDataAssetFromFile(Owner requester, std::string address,
                                                       Completion<engine::RigData> done) {
    // The pointer is never null here, since Find_Skeleton takes it from a reference.
    start_routine(Load<const engine::RigData*>(requester, std::move(address), Find_Skeleton,
                                               [done = std::move(done)](const engine::RigData* data) { done(*data); }));
}

void BundleObjectLoader::LoadFromFile(Owner requester, std::string address, Completion<Model> done) {
    start_routine(Load(requester, std::move(address), Find_Model, std::move(done)));
}

void BundleObjectLoader::LoadFromFileWithLoading(Owner requester, std::string address, Completion<Model> done) {
    start_routine(Show_Overlay_While_Loading());
    LoadFromFile(requester, std::move(address), std::move(done));
}

void BundleObjectLoader::LoadObjectFromFile(Owner requester, std::string address, Completion<Asset> done) {
    start_routine(Load(requester, std::move(address), Find_Asset, std::move(done)));
}

void BundleObjectLoader::LoadObjectFromFileWithLoading(Owner requester, std::string address, Completion<Asset> done) {
    start_routine(Show_Overlay_While_Loading());
    LoadObjectFromFile(requester, std::move(address), std::move(done));
}

// Every load takes exactly one frame.
Routine BundleObjectLoader::Show_Overlay_While_Loading() {
    MyExtensions::Set_Active(canvas, true);
    co_await engine::wait::frame();
    MyExtensions::Set_Active(canvas, false);
}

void BundleObjectLoader::Load_Skin_Asset_In_Home() {
    // Read at the time of the request, so a later change of character needs another call.
    const Type_Character equipped = DataSaved::Get_Skin_Character_Equipped();
    LoadSkeletonDataAssetFromFile(*this,
                                  content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(false, equipped),
                                  [this](const engine::RigData& skin) { Set_Skin_Start_In_Home(skin); });
}
