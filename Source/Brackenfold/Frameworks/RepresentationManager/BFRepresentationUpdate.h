// FBFRepresentationUpdate: the builder of one representation's next content. It holds the manager
// strongly and the representation weakly; Commit replaces the representation's whole content, an
// update never committed changes nothing.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Plane.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationContent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationElementHandle.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationHandle.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

class FBFPolygon2D;
class FBFRepresentationManager;

class FBFRepresentationUpdate
{
public:
	FBFRepresentationUpdate(std::shared_ptr<FBFRepresentationManager> InManager, std::weak_ptr<FBFRepresentationHandle> InRepresentation);
	// The moved-to update takes over the element handles given out so far.
	FBFRepresentationUpdate(FBFRepresentationUpdate&& Other) noexcept;
	FBFRepresentationUpdate(const FBFRepresentationUpdate&) = delete;
	FBFRepresentationUpdate& operator=(const FBFRepresentationUpdate&) = delete;
	FBFRepresentationUpdate& operator=(FBFRepresentationUpdate&&) = delete;
	// Releases the style lookup, then the pending groups, then the handle and last the manager.
	~FBFRepresentationUpdate();

	// The index in Styles of a record equal to the style, appending a copy first when there is none.
	int32 FindOrAddStyle(const FBFRepresentationStyle& Style);
	int32 FindOrAddStyle(FBFRepresentationStyle&& Style);

	// One element of the lines (or points) with one entry, in the default style and without a key;
	// also for an empty array.
	void AddLines(const FTransform& Transform, std::span<const FBFRepresentationLine> Lines);
	void AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points);

	// One instance of the streamed mesh, in the default style and without a key.
	FBFRepresentationElementHandle AddMeshInstance(
		const FTransform& Transform, const FGuid& AssetId, const FGuid& SecondaryAssetId, bool bDisableProceduralTextureScaling);
	// The polygon's triangles as plan quads on the plane (X, Y, Z, W), each scaled up by one per cent
	// in plan and extruded by the height in centimetres; one entry per triangle. The given triangle
	// corners index the rings in order, outline first; without them the rings are triangulated.
	// Triangles with a repeated corner are dropped.
	FBFRepresentationElementHandle AddExtrudedPolygon(const FGuid& MaterialAssetId, const FPlane& Plane, const FBFPolygon2D& Polygon,
		double Height, std::optional<std::span<const uint32>> TriangleCorners, float RotationTurns);
	// A unit box mesh stretched over the vertical face P0 P1 P2 P3 (P0 P1 its bottom edge, P3 above
	// P0), the thickness deep and shifted half of it along the offset direction, then placed by the
	// base transform (a mirroring base mirrors the box).
	FBFRepresentationElementHandle AddBoxBetweenPoints(const FGuid& AssetId, const FTransform& Base, const std::array<FVector, 4>& Corners,
		const FVector& OffsetDirection, double Thickness);
	// A label at the position, moved into its element.
	void AddText(const FVector& Position, std::string Text);

	// Appends the element to the array of its kind; its index there.
	int32 AddElement(FBFRepresentationElement Element);
	// Appends the transform, the key and an entry drawing the element of the kind at the index in
	// the style (stored once); the entry's index.
	int32 AddEntry(const FTransform& Transform, const std::optional<FBFProductInstanceKey>& Key, EBFRepresentationElementKind Kind,
		int32 ElementIndex, const FBFRepresentationStyle& Style);

	// Moves the content into the representation and marks the manager dirty. When the representation
	// was dropped meanwhile, nothing is stored and the manager stays as it was (reported once).
	void Commit();

	const FBFRepresentationContent& GetContent() const { return Content; }
	bool IsCommitted() const { return bCommitted; }

private:
	friend class FBFRepresentationElementHandle;

	FBFRepresentationElementHandle MakeElementHandle(std::vector<int32> Entries) const { return {Self, std::move(Entries)}; }

	// StyleLookup holds indices into Styles and finds them by the records' content, so each record
	// is stored once; a record is looked up without copying it into Styles first.
	struct FStyleLookupHash
	{
		using is_transparent = void;
		const std::vector<FBFRepresentationStyle>* Styles = nullptr;
		std::size_t operator()(int32 Index) const { return GetTypeHash((*Styles)[static_cast<std::size_t>(Index)]); }
		std::size_t operator()(const FBFRepresentationStyle& Style) const { return GetTypeHash(Style); }
	};
	struct FStyleLookupEqual
	{
		using is_transparent = void;
		const std::vector<FBFRepresentationStyle>* Styles = nullptr;
		const FBFRepresentationStyle& At(int32 Index) const { return (*Styles)[static_cast<std::size_t>(Index)]; }
		bool operator()(int32 A, int32 B) const { return A == B || At(A) == At(B); }
		bool operator()(const FBFRepresentationStyle& A, int32 B) const { return A == At(B); }
		bool operator()(int32 A, const FBFRepresentationStyle& B) const { return At(A) == B; }
	};
	using FStyleLookup = std::unordered_set<int32, FStyleLookupHash, FStyleLookupEqual>;
	// A lookup over this update's Styles holding every index of it.
	FStyleLookup MakeStyleLookup() const;

	std::shared_ptr<FBFRepresentationManager> Manager;
	std::weak_ptr<FBFRepresentationHandle> Representation;
	// The pending groups and Styles.
	FBFRepresentationContent Content;
	FStyleLookup StyleLookup;
	bool bCommitted = false;
	// Points at this update while it lives; element handles watch it weakly.
	std::shared_ptr<FBFRepresentationUpdate*> Self;
};
