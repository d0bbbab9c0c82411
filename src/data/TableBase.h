#pragma once
// The load-once pattern of every typed table: `Instance()` loads the resource
// T::kResource on first use and keeps it for the process; a failed load throws
// DataError, keeps nothing, and the next call tries again.
#include <memory>
#include <string>

#include "data/DataTables.h"
#include "data/IData.h"

template <class T>
class TableBase : public IData {
public:
    static T& Instance() {
        if (!instance_) {
            auto table = std::make_unique<T>();
            table->InitData(std::string(T::kResource));
            instance_ = std::move(table);
            DataTables::RegisterUnloader(&Unload);
        }
        return *instance_;
    }
    static bool IsLoaded() { return instance_ != nullptr; }
    static void Unload() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};
