#pragma once
// Makes "UIScene/LoadingPage" build the loading page's layout (with the
// race layer's LoadingPage and its look) and registers their component types.
namespace LoadingPageTypes {
void RegisterAll();
}  // namespace LoadingPageTypes
