// FBFRepresentationUpdate: the builder of one representation's next content. It holds the manager
// strongly and the representation weakly; Commit replaces the representation's whole content, an
// update never committed changes nothing.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationContent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationHandle.h"

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

class FBFRepresentationManager;

class FBFRepresentationUpdate
{
public:
	FBFRepresentationUpdate(std::shared_ptr<FBFRepresentationManager> InManager, std::weak_ptr<FBFRepresentationHandle> InRepresentation);
	FBFRepresentationUpdate(FBFRepresentationUpdate&&) = default;
	FBFRepresentationUpdate(const FBFRepresentationUpdate&) = delete;
	FBFRepresentationUpdate& operator=(const FBFRepresentationUpdate&) = delete;
	FBFRepresentationUpdate& operator=(FBFRepresentationUpdate&&) = delete;
	// Releases the style lookup, then the pending groups, then the handle and last the manager.
	~FBFRepresentationUpdate();

	// The index in Styles of a record equal to the style, appending a copy first when there is none.
	int32 GetOrAddStyleIndex(const FBFRepresentationStyle& Style);

	// One element of the lines (or points) with one entry, in the default style and without a key;
	// also for an empty array.
	void AddLines(const FTransform& Transform, std::span<const FBFRepresentationLine> Lines);
	void AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points);

	// Appends the element to the array of its kind; its index there.
	int32 AddElement(FBFRepresentationElement Element);
	// Appends the transform, the key and an entry drawing the element of the kind at the index in
	// the style (stored once); the entry's index.
	int32 AddEntry(const FTransform& Transform, const std::optional<FBFProductInstanceKey>& Key, EBFRepresentationElementKind Kind,
		int32 ElementIndex, const FBFRepresentationStyle& Style);

	// Moves the content into the representation and marks the manager dirty; nothing when the
	// representation is gone.
	void Commit();

	const FBFRepresentationContent& GetContent() const { return Content; }
	bool IsCommitted() const { return bCommitted; }

private:
	struct FStyleHash
	{
		std::size_t operator()(const FBFRepresentationStyle& Style) const { return GetTypeHash(Style); }
	};

	std::shared_ptr<FBFRepresentationManager> Manager;
	std::weak_ptr<FBFRepresentationHandle> Representation;
	// The pending groups and Styles.
	FBFRepresentationContent Content;
	std::unordered_map<FBFRepresentationStyle, int32, FStyleHash> StyleIndices;
	bool bCommitted = false;
};
