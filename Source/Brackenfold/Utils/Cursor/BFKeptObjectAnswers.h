// FBFKeptObjectAnswers: a yes-or-no answer per object, kept by a pass that asks the same thousands
// of objects again and again (one snap evaluation after the other). Open addressing over a table
// kept at most half full (TBFPointerKeyedSlots).
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFPointerKeyedSlots.h"

class FBFKeptObjectAnswers
{
public:
	// The kept answer for the object, else Compute's, kept. Compute must ask nothing of this table.
	template <typename ComputeType>
	bool FindOrCompute(const void* Object, ComputeType&& Compute)
	{
		if (Object == nullptr)
		{
			return Compute();
		}
		bool bFound = false;
		bool& bYes = Answers.FindOrAdd(Object, bFound);
		if (!bFound)
		{
			bYes = Compute();
		}
		return bYes;
	}

	// Forgets every answer, keeping the table's room.
	void Clear() { Answers.Clear(); }

private:
	TBFPointerKeyedSlots<bool> Answers;
};
