// The look documents (resources/Looks/*.json). The first byte picks the
// document, the rest is its text; the other documents stay as shipped. Every
// look the document describes is then read and built: a malformed or hostile
// document gives defaults and warnings, never a crash or a hang.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/GameObject.h"
#include "race/presentation/looks/CarModelBuilder.h"
#include "race/presentation/looks/EffectBuilder.h"
#include "race/presentation/looks/EnvironmentBuilder.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/PickupModelBuilder.h"
#include "race/presentation/looks/RoadModelBuilder.h"

namespace {
const char* const kDocuments[] = {"Themes", "Cars", "Roads", "Effects", "Pickups"};

void Built(GameObject* root) {
    if (root) GameObject::DestroyImmediate(root);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init();
    // A resources folder of our own: the shipped one with the fuzzed document swapped in.
    const std::string resources = fuzz::Scratch() + "/resources";
    std::filesystem::create_directories(resources);
    std::filesystem::copy(std::string(MK_SHIPPED_RESOURCES) + "/Looks", resources + "/Looks");
    Application::SetResourcesPath(resources);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string name = kDocuments[data[0] % std::size(kDocuments)];
    const std::string path = Application::ResourcesPath() + "/Looks/" + name + ".json";
    const std::string shipped = std::string(MK_SHIPPED_RESOURCES) + "/Looks/" + name + ".json";
    fuzz::WriteFile(path, fuzz::Text(data + 1, size - 1));
    LooksKit::ReloadDocuments();

    if (name == "Themes") {
        for (const std::string& theme : LooksTheme::Names()) {
            LooksTheme::For(theme);
            EnvironmentBuilder::ApplySettings(theme);
            Built(EnvironmentBuilder::Build(theme, nullptr));
        }
    } else if (name == "Cars") {
        for (const std::string& kart : CarModelBuilder::KartNames()) Built(CarModelBuilder::BuildKart(kart, nullptr));
        for (const std::string& robot : CarModelBuilder::MechaNames())
            Built(CarModelBuilder::BuildMecha(robot, nullptr));
        for (const std::string& car : CarModelBuilder::TrafficNames())
            Built(CarModelBuilder::BuildTrafficModel(car, nullptr));
    } else if (name == "Roads") {
        for (const auto& [road, look] : LooksKit::Document("Roads").items()) RoadLook::For(road);
    } else if (name == "Effects") {
        for (const std::string& effect : EffectBuilder::Names()) Built(EffectBuilder::Build(effect, nullptr));
        Built(EffectBuilder::BuildSpeedLines(nullptr));
        Built(EffectBuilder::BuildLightningOverlay(nullptr));
    } else {
        for (const auto& [pickup, look] : LooksKit::Document("Pickups").items())
            Built(PickupModelBuilder::Build(pickup, nullptr));
    }
    std::filesystem::copy_file(shipped, path, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
