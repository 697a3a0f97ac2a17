// The path-capture walker: given the segments of a change below a schema object (a key selects the
// field of that name; the next segment selects a map entry by its id text or an array element by its
// index; a single nested object is entered directly), it follows them through the object's fields and
// captures the nested objects of the wanted type it meets on the way: the first one, or the deepest.
// Without a type check it captures the object the whole path ends at, whatever its type. Nothing
// else of the tree is walked, and nothing is changed.
//
// Variant array parts are not followed: an index there counts over all alternatives together.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWalkingArchive.h"

#include <memory>
#include <vector>

// What the walk captures.
enum class EBFSchemaPathCapture : uint8
{
	FirstWanted,
	DeepestWanted,
	// The object at the end of the path, of any type; nothing when the path ends elsewhere.
	PathEnd,
};

class FBFSchemaPathVisitor final : public FBFSchemaWalkingArchive
{
public:
	FBFSchemaPathVisitor(std::vector<FBFCrdtPathSegment> InSegments, int32 InWantedTypeId, bool bInStopAtWanted = true)
		: FBFSchemaPathVisitor(std::move(InSegments), InWantedTypeId, bInStopAtWanted ? EBFSchemaPathCapture::FirstWanted : EBFSchemaPathCapture::DeepestWanted)
	{
	}
	// With PathEnd the wanted type is not looked at.
	FBFSchemaPathVisitor(std::vector<FBFCrdtPathSegment> InSegments, int32 InWantedTypeId, EBFSchemaPathCapture InCapture)
		: Segments(std::move(InSegments)), WantedTypeId(InWantedTypeId), Capture(InCapture)
	{
	}

	bool HasFound() const { return Found != nullptr; }
	const std::shared_ptr<FBFSchemaObject>& GetFound() const { return Found; }

	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	void VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value) override;
	// Neither: read-only fields are followed too, and nested members are walked as they stand.
	bool IsWriting() const override { return false; }
	bool IsReading() const override { return false; }

private:
	// The current segment is the key Name, and the walk still goes on.
	bool Selects(std::string_view Name) const;
	// The segment after the current one, or null.
	const FBFCrdtPathSegment* Next() const;
	// Takes SegmentsUsed segments, captures Object when it is of the wanted type and follows the rest
	// of the path inside it. The path has then been followed as far as it goes.
	void Enter(const std::shared_ptr<FBFSchemaObject>& Object, std::size_t SegmentsUsed);
	// Entry Key of an object map, by its id text.
	void EnterMapEntry(FBFSchemaObjectMap& Map, const FBFCrdtPathSegment& Key, bool bOtherContainersShareTheKey);

	std::vector<FBFCrdtPathSegment> Segments;
	std::size_t Current = 0;
	bool bDone = false;
	std::shared_ptr<FBFSchemaObject> Found;
	int32 WantedTypeId;
	EBFSchemaPathCapture Capture;
};
