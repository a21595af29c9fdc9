#pragma once

#include "core/World.h"
#include "editing/StoredSearch.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "platform/Pointer.h"
#include "platform/Surface.h"
#include "platform/Toolkit.h"

namespace quillfen {

// Something beside the program that follows its frames, as the inspector does. The program's
// entry point registers each observer once; every frame then calls them at fixed points, in
// the order of registration. Each hook does nothing unless the observer needs it.
class FrameObserver {
 public:
  // Before the event pass: what the observer was asked to put into the program from outside
  // the panel (searches it starts tell `searches`, which may be null).
  virtual void BeforeEvents(World& /*world*/, Toolkit& /*toolkit*/, SearchListener* /*searches*/) {}
  // Every control event of the event pass, before the event acts.
  virtual void ControlEvent(int /*controlId*/) {}
  // Before the mouse edits, after the pointer cell is known: true when the observer takes
  // this frame's mouse buttons for itself, so that they edit nothing.
  virtual bool ClaimsMouse(const World& /*world*/, const Mouse& /*mouse*/) { return false; }
  // After the editing commands, with the held keys and the pointer of the frame.
  virtual void AfterEditing(World& /*world*/, const Keyboard& /*keys*/,
                            const Pointer& /*pointer*/) {}
  // When the scene is redrawn, in place of the program's own: true when the observer drew
  // another scene; the first that does is the scene shown.
  virtual bool DrawSceneInstead(const World& /*world*/, Surface& /*surface*/) { return false; }
  // When the scene is redrawn, over it.
  virtual void DrawOverScene(const World& /*world*/, Surface& /*surface*/) {}

 protected:
  ~FrameObserver() = default;
};

}  // namespace quillfen
