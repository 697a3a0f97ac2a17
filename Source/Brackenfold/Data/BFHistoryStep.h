// BFHistoryStep: the undo and redo sequences of the history action, on a data owner's history, in
// the caller's event context. Each answers whether it made an entry current.
#pragma once

class UBFDataOwner;

namespace BFHistoryStep
{
	// Records the state reached since the last entry, moves it to the redo stack and makes the entry
	// before it current.
	bool Undo(UBFDataOwner& Owner);
	// Moves the newest redo entry back onto the history and makes it current.
	bool Redo(UBFDataOwner& Owner);
}
