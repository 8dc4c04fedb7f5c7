/*
 * Copies three named values between a LevelTemplateFlags and a level's completion component, in
 * either direction. Read and Write both find the component by its type name and run the same
 * visitor over its described fields, so the component's field names have to match the strings
 * compared here.
 */
#include "menu/level_template_flags.h"

#include "platform/component.h"

#include <cstring>

namespace menu {
namespace {

constexpr const char* kCompletionComponent = "LevelCompleteScript";

// A bool or int field with any other name is passed over, and a flag whose field is not described
// keeps its earlier value.
class FlagVisitor final : public platform::Fields {
public:
    FlagVisitor(LevelTemplateFlags& flags, bool write) : flags_(flags), write_(write) {}
    using Fields::Field;
    void Field(const char* name, bool& v) override {
        if (std::strcmp(name, "isLevelComplete") == 0) Visit(v, flags_.isLevelComplete);
        if (std::strcmp(name, "isLevelPlayable") == 0) Visit(v, flags_.isLevelPlayable);
    }
    void Field(const char* name, int& v) override {
        if (std::strcmp(name, "levelTimer") == 0) Visit(v, flags_.levelTimer);
    }

private:
    template <class T>
    void Visit(T& member, T& flag) {
        if (write_)
            member = flag;
        else
            flag = member;
    }
    LevelTemplateFlags& flags_;
    bool write_;
};

platform::Component* FindCompletion(const platform::GameObject& level) {
    for (const auto& c : level.components())
        if (std::strcmp(c->TypeName(), kCompletionComponent) == 0) return c.get();
    return nullptr;
}

} // namespace

bool LevelTemplateFlags::Read(const platform::GameObject& level, LevelTemplateFlags& out) {
    platform::Component* c = FindCompletion(level);
    if (!c) return false;
    FlagVisitor visitor(out, false);
    c->fields(visitor);
    return true;
}

bool LevelTemplateFlags::Write(platform::GameObject& level, const LevelTemplateFlags& flags) {
    platform::Component* c = FindCompletion(level);
    if (!c) return false;
    // The visitor holds a non-const reference because reading fills it, so writing works on a copy
    // of the const input.
    LevelTemplateFlags copy = flags;
    FlagVisitor visitor(copy, true);
    c->fields(visitor);
    return true;
}

} // namespace menu
