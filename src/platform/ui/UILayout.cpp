/*
 * Builds a tree of GameObjects from a JSON layout. Build loads and parses the text, BuildFromJson
 * runs a Builder over it, and Builder::Node recurses through the children, calling Apply for the
 * fields of each node. Problems are collected in the one error list of the Result and logged when
 * the tree is done, so a bad field does not stop the build. RegisterAll makes the layouts
 * available as prefabs, which lets one layout use another as its template. It also registers the
 * component types that "components" lists look up, so it belongs before the first build.
 */
#include "platform/ui/UILayout.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Prefabs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayoutReader.h"
#include "platform/ui/UIWidget.h"

using nlohmann::ordered_json;

namespace {
struct Builder {
    std::string_view source;
    std::vector<std::string>& errors;

    void Report(const std::string& nodePath, const std::string& message) {
        errors.push_back(std::string(source) + " node " + (nodePath.empty() ? "(root)" : nodePath) + ": " +
                         message);
    }

    bool ReadVector(const ordered_json& node, const char* key, Vector3& out, const std::string& path) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        if (it->is_number()) {  // one number: a uniform scale or a rotation about z
            const float v = it->get<float>();
            // "rotation": 90 gives (0, 0, 90), while "scale": 2 gives (2, 2, 1).
            out = std::string_view(key) == "rotation" ? Vector3{0, 0, v} : Vector3{v, v, 1};
            return true;
        }
        if (it->is_array() && (it->size() == 2 || it->size() == 3)) {
            bool numbers = true;
            for (const auto& n : *it) numbers = numbers && n.is_number();
            if (numbers) {
                // With two numbers z keeps what out held on entry, so callers load the current
                // transform value into it first.
                out = {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : out.z};
                return true;
            }
        }
        Report(path, std::string("field '") + key + "' must be [x, y] or [x, y, z], not " + it->dump());
        return false;
    }

    // Writes out only when both numbers are good. An absent field returns false without a report,
    // so the value from the template or the default stays.
    bool ReadVec2(const ordered_json& node, const char* key, Vector2& out, const std::string& path) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
            return true;
        }
        Report(path, std::string("field '") + key + "' must be two numbers, not " + it->dump());
        return false;
    }

    // Makes one object and its subtree in a fixed order: template or empty object, own fields,
    // children, and the active flag last. Returns null just for a node that is not a JSON object,
    // and the siblings of such a node are still built.
    GameObject* Node(const ordered_json& node, Transform* parent, const std::string& parentPath, bool isRoot) {
        if (!node.is_object()) {
            Report(parentPath, "a child must be an object, not " + node.dump());
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (it->is_string())
                name = it->get<std::string>();
            else
                Report(parentPath, "field 'name' must be text, not " + it->dump());
        }
        // The root adds nothing to the path, so under a root named Gallery the button Play in
        // Buttons is reported as "Buttons/Play".
        const std::string path = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);

        GameObject* object = nullptr;
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                Report(path, "field 'template' must be a template path");
            } else if (!Prefabs::Exists(it->get<std::string>())) {
                Report(path, "template '" + it->get<std::string>() + "' not found");
            } else {
                object = Prefabs::Instantiate(it->get<std::string>(), parent);
                if (!object) Report(path, "template '" + it->get<std::string>() + "' did not build");
            }
        }
        // A template that is missing or fails leaves object null, and an empty object takes its
        // place so that the node's fields and children still have somewhere to go.
        if (object)
            object->SetName(name);
        else
            object = GameObject::Create(name, parent);
        // Inactive while assembling, so that Awake sees the whole subtree.
        object->SetActive(false);
        // An exception that escapes Apply ends the rest of this node's own fields; the children
        // and the active flag are still handled.
        try {
            Apply(node, object, parent, path);
        } catch (const std::exception& e) {
            Report(path, e.what());
        }
        // Children come after Apply because a child that names no layer copies this object's
        // layer, which must be final by then.
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array())
                Report(path, "field 'children' must be a list");
            else
                for (const auto& child : *it) Node(child, object->transform(), path, false);
        }
        // The flag defaults to on, so a node made from a template is switched on whatever state
        // the template left it in, unless the node says false.
        bool active = true;
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean())
                active = it->get<bool>();
            else
                Report(path, "field 'active' must be true or false");
        }
        object->SetActive(active);
        return object;
    }

    // The order matters: anchors settle where "position" and "size" go, the blocks then add the
    // widgets, the node-level size and pivot adjust them, and the extra components come last, when
    // the widgets are there to be found.
    void Apply(const ordered_json& node, GameObject* object, Transform* parent, const std::string& path) {
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) object->SetTag(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end()) {
            if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32)
                object->SetLayer(it->get<int>());
            else
                Report(path, "field 'layer' must be a layer number 0..31, not " + it->dump());
        } else if (parent) {
            object->SetLayer(parent->gameObject()->layer());
        }
        Transform* t = object->transform();
        Vector3 v = t->localPosition();
        const bool anchored = node.contains("anchor") || node.contains("anchorMin") || node.contains("anchorMax");
        RectTransform* rt = nullptr;
        if (anchored) {
            // A template may have brought a RectTransform already; reusing it keeps its values for
            // the fields this node leaves out.
            rt = object->GetComponent<RectTransform>();
            if (!rt) rt = object->AddComponent<RectTransform>();
            if (auto it = node.find("anchor"); it != node.end()) {
                auto a = it->is_string() ? ParseAnchor(it->get<std::string>()) : std::nullopt;
                if (a)
                    rt->SetAnchor(*a);
                else
                    Report(path, "anchor " + it->dump() +
                                     " is not one of Center, Top, Bottom, Left, Right, TopLeft, TopRight, "
                                     "BottomLeft, BottomRight, Stretch, StretchHorizontal, StretchVertical");
            }
            // Read after the named anchor, so explicit values win over what it set. On an anchored
            // node "position" must be exactly two numbers; depth has its own field "z".
            ReadVec2(node, "anchorMin", rt->anchorMin, path);
            ReadVec2(node, "anchorMax", rt->anchorMax, path);
            ReadVec2(node, "pivot", rt->pivot, path);
            ReadVec2(node, "position", rt->anchoredPosition, path);
            ReadVec2(node, "size", rt->sizeDelta, path);
            if (auto it = node.find("ignoreSafeArea"); it != node.end() && it->is_boolean())
                rt->ignoreSafeArea = it->get<bool>();
            if (auto it = node.find("z"); it != node.end() && it->is_number())
                t->SetLocalPosition({v.x, v.y, it->get<float>()});
        } else if (ReadVector(node, "position", v, path)) {
            t->SetLocalPosition(v);
        }
        Vector3 r = t->localEulerAngles();
        if (ReadVector(node, "rotation", r, path)) t->SetLocalEulerAngles(r);
        Vector3 s = t->localScale();
        if (ReadVector(node, "scale", s, path)) t->SetLocalScale(s);

        int count = 0;
        // The blocks are applied in the order of this table, not in the order the JSON lists them,
        // because some rely on components that others add.
        const UILayoutReader::Block* blocks = UILayoutReader::Blocks(count);
        for (int i = 0; i < count; ++i) {
            auto it = node.find(blocks[i].key);
            if (it == node.end()) continue;
            const std::string key = blocks[i].key;
            if (!it->is_object()) {
                Report(path, "field '" + key + "' must be an object");
                continue;
            }
            // A block that throws loses just the rest of its own fields; the loop goes on with the
            // next block.
            try {
                // Field problems say which block they are in; the others name their subject.
                blocks[i].read(object, *it, [&](const std::string& m) {
                    // From the sprite block, "field 'size' must be two numbers" becomes "sprite
                    // field 'size' must be two numbers", while "sprite 'x' not found" stays as it
                    // is.
                    Report(path, m.rfind("field ", 0) == 0 ? key + " " + m : m);
                });
            } catch (const std::exception& e) {
                Report(path, key + ": " + e.what());
            }
        }
        // Node-level size and pivot for the widgets of an object without anchors.
        if (!rt) {
            Vector2 size, pivot;
            const bool hasSize = node.contains("size") && ReadVec2(node, "size", size, path);
            const bool hasPivot = node.contains("pivot") && ReadVec2(node, "pivot", pivot, path);
            // This runs after the blocks, when the widgets exist, so a node-level size replaces
            // one given inside a block and reaches each widget on the object. On an anchored node
            // the same fields went to the RectTransform instead.
            for (auto& c : object->components())
                if (auto* w = dynamic_cast<UIWidget*>(c.get())) {
                    if (hasSize) w->SetSize(size.x, size.y);
                    if (hasPivot) w->pivot = pivot;
                }
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Report(path, "field 'components' must be a list");
                return;
            }
            for (const auto& c : *it) {
                const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
                const Prefabs::ComponentFactory* f = Prefabs::FindComponentType(type);
                if (!f) {
                    Report(path, "unknown component type '" + type + "'");
                    continue;
                }
                try {
                    (*f)(object, c);
                } catch (const std::exception& e) {
                    Report(path, "component '" + type + "': " + e.what());
                }
            }
        }
    }
};
}  // namespace

UILayout::Result UILayout::BuildFromJson(const ordered_json& layout, Transform* parent, std::string_view source) {
    Result result;
    // The Builder keeps a reference to result.errors, so the Result must outlive it. A non-null
    // root can come with errors; callers that care must look at the list. A layout that is not an
    // object gives a null root.
    Builder b{source, result.errors};
    result.root = b.Node(layout, parent, "", true);
    for (const std::string& e : result.errors) Log::Error("UI", e);
    return result;
}

UILayout::Result UILayout::Build(std::string_view path, Transform* parent) {
    Result result;
    auto text = Resources::LoadText(path);
    if (!text) {
        result.errors.push_back(std::string(path) + ": no such layout");
        Log::Error("UI", result.errors.back());
        return result;
    }
    // The false turns exceptions off: bad text yields a discarded value, tested below.
    auto json = ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        // Say where: parse again for the message with its byte position.
        std::string why = "not valid JSON";
        try {
            const ordered_json again = ordered_json::parse(*text);  // throws with the position
            (void)again;
        } catch (const std::exception& e) {
            why = e.what();
        }
        result.errors.push_back(std::string(path) + ": " + why);
        Log::Error("UI", result.errors.back());
        return result;
    }
    return BuildFromJson(json, parent, path);
}

void UILayout::Register(std::string path) {
    // Nothing is read at registration: each instantiation loads and parses the file again. The
    // path is captured by value because the builder outlives this call. Only the root is passed
    // on, so a prefab's own errors show up in the log and not in the caller's list.
    Prefabs::Register(path, [path](Transform* parent) { return Build(path, parent).root; });
}

void UILayout::RegisterAll() {
    UILayoutReader::RegisterComponentTypes();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::path(Application::ResourcesPath()) / "UI" / "Layouts";
    // With the error code passed, a missing folder gives no entries instead of throwing here.
    // Subfolders are not entered. Gallery.json is registered as "UI/Layouts/Gallery".
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") Register("UI/Layouts/" + entry.path().stem().string());
}
