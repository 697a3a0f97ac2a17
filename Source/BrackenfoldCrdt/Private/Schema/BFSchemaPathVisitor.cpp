/*
 * Follows a path of key and index segments down an object tree, using each object's VisitFields to
 * find the field named by the segment at Current. A selected field steps into one child through
 * Enter, which consumes the segments used, records Found according to Capture and visits the child
 * while segments remain. bDone then keeps sibling fields visited later from matching, so a lookup
 * takes a single branch.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"

bool FBFSchemaPathVisitor::Selects(std::string_view Name) const
{
	if (bDone || Current >= Segments.size())
	{
		return false;
	}
	const FBFCrdtPathSegment& Segment = Segments[Current];
	return Segment.Kind == FBFCrdtPathSegment::KeyKind && FStringUtils::Equals(Segment.Key.value_or(std::string()), Name, ESearchCase::IgnoreCase);
}

const FBFCrdtPathSegment* FBFSchemaPathVisitor::Next() const
{
	return Current + 1 < Segments.size() ? &Segments[Current + 1] : nullptr;
}

void FBFSchemaPathVisitor::Enter(const std::shared_ptr<FBFSchemaObject>& Object, std::size_t SegmentsUsed)
{
	// Whatever lies inside, no other field can be on the path any more.
	bDone = true;
	Current += SegmentsUsed;
	if (!Object)
	{
		return;
	}
	if (Capture == EBFSchemaPathCapture::PathEnd)
	{
		if (Current >= Segments.size())
		{
			Found = Object;
			return;
		}
	}
	else if (Object->GetTypeId() == WantedTypeId)
	{
		// With a capture other than FirstWanted the walk goes on, and a deeper object of the
		// wanted type overwrites this one.
		Found = Object;
		if (Capture == EBFSchemaPathCapture::FirstWanted)
		{
			return;
		}
	}
	if (Current < Segments.size())
	{
		// Matching is reopened just for this child's fields. Current is not wound back, so bDone
		// must be set again before the parent's remaining fields are visited.
		bDone = false;
		Object->VisitFields(*this);
		bDone = true;
	}
}

void FBFSchemaPathVisitor::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType, bool, std::string_view)
{
	// The alternatives of a variant share the key; only the one that is set is on the path.
	if (Selects(Name) && (Value || !bExplicitType))
	{
		Enter(Value, 1);
	}
}

void FBFSchemaPathVisitor::VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType, std::string_view)
{
	if (bFilterType || !Selects(Name))
	{
		return;
	}
	const FBFCrdtPathSegment* Element = Next();
	// Index 2 is in range for three elements but not for two. A missing, negative or non-index
	// segment leads to Enter with null, which ends the walk with Found unchanged.
	const bool bInRange = Element != nullptr && Element->Kind == FBFCrdtPathSegment::IndexKind && Element->Index.value_or(-1) >= 0
		&& static_cast<std::size_t>(*Element->Index) < Value.size();
	Enter(bInRange ? Value[static_cast<std::size_t>(*Element->Index)] : nullptr, 2);
}

void FBFSchemaPathVisitor::EnterMapEntry(FBFSchemaObjectMap& Map, const FBFCrdtPathSegment& Key, bool bOtherContainersShareTheKey)
{
	FGuid Wanted;
	std::shared_ptr<FBFSchemaObject> Entry;
	if (Key.Kind == FBFCrdtPathSegment::KeyKind && FGuid::Parse(Key.Key.value_or(std::string()), Wanted))
	{
		Map.ForEach(
			[&](const FGuid& Id, const std::shared_ptr<FBFSchemaObject>& Object)
			{
				if (!Entry && Id == Wanted)
				{
					Entry = Object;
				}
			});
	}
	// A miss ends the search only when no other container has this key. A typed map that lacks the
	// id leaves bDone false, so the next map visited under the same name can still be tried.
	if (Entry || !bOtherContainersShareTheKey)
	{
		Enter(Entry, 2);
	}
}

void FBFSchemaPathVisitor::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	if (!Selects(Name))
	{
		return;
	}
	if (const FBFCrdtPathSegment* Key = Next())
	{
		EnterMapEntry(Value, *Key, /*bOtherContainersShareTheKey=*/false);
	}
	else
	{
		Enter(nullptr, 1);
	}
}

void FBFSchemaPathVisitor::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view)
{
	if (!Selects(Name))
	{
		return;
	}
	if (const FBFCrdtPathSegment* Key = Next())
	{
		EnterMapEntry(Value, *Key, /*bOtherContainersShareTheKey=*/true);
	}
}

void FBFSchemaPathVisitor::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	if (!Selects(Name))
	{
		return;
	}
	const FBFCrdtPathSegment* Key = Next();
	std::shared_ptr<FBFSchemaObject> Entry;
	if (Key != nullptr && Key->Kind == FBFCrdtPathSegment::KeyKind)
	{
		for (const auto& Pair : Value)
		{
			if (FStringUtils::Equals(BFSchema::StructuralParameterToString(Pair.Key), Key->Key.value_or(std::string()), ESearchCase::IgnoreCase))
			{
				Entry = Pair.Value;
				break;
			}
		}
	}
	Enter(Entry, 2);
}
