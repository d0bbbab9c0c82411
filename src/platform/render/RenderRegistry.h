#pragma once
// The live cameras, renderers, lights and image effects, kept by their own
// OnEnable/OnDisable so that a frame never searches the scene for them.
#include <algorithm>
#include <vector>

class Camera;
class Renderer;
class Light;

namespace RenderRegistry {
inline std::vector<Camera*> cameras;
inline std::vector<Renderer*> renderers;
inline std::vector<Light*> lights;

template <class T>
void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace RenderRegistry
