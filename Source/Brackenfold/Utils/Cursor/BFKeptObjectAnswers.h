// FBFKeptObjectAnswers: a yes-or-no answer per object, kept by a pass that asks the same thousands
// of objects again and again (one snap evaluation after the other). Open addressing over a table
// kept at most half full: an answer costs one probe, and no allocation of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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
		FAnswer& Answer = Slot(Object);
		if (Answer.Object != Object)
		{
			Answer = {Object, Compute()};
		}
		return Answer.bYes;
	}

	// Forgets every answer, keeping the table's room.
	void Clear()
	{
		std::fill(Answers.begin(), Answers.end(), FAnswer());
		Used = 0;
	}

private:
	struct FAnswer
	{
		const void* Object = nullptr;
		bool bYes = false;
	};

	// The object's slot, or the free one it takes.
	FAnswer& Slot(const void* Object)
	{
		if (2 * (Used + 1) > Answers.size())
		{
			Grow();
		}
		const std::size_t Mask = Answers.size() - 1;
		for (std::size_t Index = Hash(Object) & Mask;; Index = (Index + 1) & Mask)
		{
			FAnswer& Answer = Answers[Index];
			if (Answer.Object == Object)
			{
				return Answer;
			}
			if (Answer.Object == nullptr)
			{
				++Used;
				return Answer;
			}
		}
	}

	void Grow()
	{
		std::vector<FAnswer> Old(Answers.size() < 64 ? 64 : 2 * Answers.size());
		Old.swap(Answers);
		Used = 0;
		for (const FAnswer& Answer : Old)
		{
			if (Answer.Object != nullptr)
			{
				Slot(Answer.Object) = Answer;
			}
		}
	}

	static std::size_t Hash(const void* Object)
	{
		const std::uint64_t Bits = reinterpret_cast<std::uintptr_t>(Object);
		return static_cast<std::size_t>((Bits >> 4) * 0x9E3779B97F4A7C15ull >> 16);
	}

	std::vector<FAnswer> Answers;
	std::size_t Used = 0;
};
