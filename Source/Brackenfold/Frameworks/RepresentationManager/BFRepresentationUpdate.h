// FBFRepresentationUpdate: the builder of one representation's next content. It holds the manager
// strongly and the representation weakly; Commit replaces the representation's whole content, an
// update never committed changes nothing.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationContent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationHandle.h"

#include <memory>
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

	// One group of the lines (or points), in the default style.
	void AddLines(const FTransform& Transform, std::span<const FBFRepresentationLine> Lines);
	void AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points);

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
