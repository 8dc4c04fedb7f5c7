#pragma once

#include "platform/component.h"
#include "platform/game_object.h"

#include <cstdint>

namespace engine {

// Hook traversals over object trees. They act only on objects of a running scene.

/// Gives every component below `root` that is active in hierarchy its Awake (once) and OnEnable.
void EnableTree(platform::GameObject& root);
/// Gives every component below `root` that had OnEnable its OnDisable, and ends its sequences.
void DisableTree(platform::GameObject& root);
/// Enables one component that was just attached to an active object of a running scene.
void EnableComponent(platform::Component& c);
/// OnDisable (if enabled) and OnDestroy (if awake) for the whole tree, deepest objects last.
void DestroyHooks(platform::GameObject& root);
/// Recomputes the active-in-hierarchy flags below `root` from the active flags.
void RefreshActiveFlags(platform::GameObject& root);
/// Counts changes to what the runtime's component lists are built from: objects added, moved,
/// (de)activated or removed, components attached. Lists built at one count stay valid until it moves.
std::uint64_t StructureVersion();
void NoteStructureChange();
/// Counts moves of objects to other parents (which body carries a collider may change).
std::uint64_t HierarchyVersion();
void NoteHierarchyChange();
/// True when `o` lives in a scene whose hooks run.
bool IsLive(const platform::GameObject& o);
/// Ends a component's timed sequences safely, even from inside one of them.
void RetireTasks(platform::Component& c);

} // namespace engine

namespace engine {
/// Frees the sequences retired during the frame; the runtime calls it at the end of the frame.
void FreeRetiredTasks();
} // namespace engine
