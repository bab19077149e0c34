/*
 * Hands whatever enters the trigger of the object tagged "stack" to the board above it, provided
 * it can move.
 */
#include "parttime/StackIng.h"

#include "engine/GameObject.h"
#include "parttime/SandwichBoard.h"
#include "ui/Movement.h"

namespace parttime {

void StackIng::OnTriggerEnter(engine::GameObject& other) {
    if (Object().Tag() != "stack" || !other.GetComponent<ui::Movement>()) return;
    if (SandwichBoard* board = other.GetComponentInParent<SandwichBoard>()) board->StackIng(Object(), other);
}

}  // namespace parttime
