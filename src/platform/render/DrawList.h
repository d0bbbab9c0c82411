#pragma once
// What renderers hand the render system for one camera: mesh draws (batched by
// mesh and material into instanced calls) and dynamic geometry (particles, lines).
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderTypes.h"

class Camera;
class Material;
class Mesh;

// One instance of an instanced draw: matches attributes 4..8 of the shaders.
struct InstanceData {
    glm::mat4 model;
    Color color;
};

struct DynamicVertex {
    Vector3 position;  // world space
    Vector2 uv;
    Color color;
};

struct DynamicGeometry {
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
    bool lines = false;  // line list instead of triangles
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// The camera a list is being built for.
struct CameraView {
    Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    Vector3 position, forward, right, up;
    glm::vec4 frustum[6];  // inward planes (xyz normal, w offset)
};

struct DrawItem {
    const Mesh* mesh = nullptr;  // null for dynamic geometry
    const DynamicGeometry* dynamic = nullptr;
    const Material* material = nullptr;  // drawn with
    const Material* batchKey = nullptr;  // items with equal (mesh, key) may share a call
    InstanceData instance;
    int queue = 2000;
    int sortingOrder = 0;
    float distance = 0;  // along the camera's forward
};

class DrawCollector {
public:
    // Starts a list for `view` (kept by address until the next Begin).
    void Begin(const CameraView& view) {
        view_ = &view;
        items_.clear();
        culled_ = 0;
    }
    const CameraView& view() const { return *view_; }
    // False (and counted as culled) when the box lies wholly outside the view.
    bool Visible(const Bounds& worldBounds);
    int culled() const { return culled_; }
    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int sortingOrder);
    // Geometry the caller keeps alive until the frame has been drawn.
    void AddDynamic(const DynamicGeometry& geometry, const Material& material, Vector3 sortPoint,
                    int sortingOrder);
    std::vector<DrawItem>& items() { return items_; }

private:
    const CameraView* view_ = nullptr;
    std::vector<DrawItem> items_;
    int culled_ = 0;
};
