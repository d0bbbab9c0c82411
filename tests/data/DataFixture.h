#pragma once
// Points the resources at a folder (the small fixtures by default) and starts
// every test with no table loaded.
#include <string>

#include "data/DataTables.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"

class DataFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldResources_ = Application::ResourcesPath();
        Application::SetResourcesPath(Root());
        DataTables::UnloadAll();
    }
    void TearDown() override {
        DataTables::UnloadAll();
        Application::SetResourcesPath(oldResources_);
        EngineFixture::TearDown();
    }
    virtual std::string Root() const { return FixturePath("data"); }

private:
    std::string oldResources_;
};
