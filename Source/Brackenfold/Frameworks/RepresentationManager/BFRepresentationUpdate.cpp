/*
 * Builds a representation's content in memory and hands it to the manager in one step. The shape
 * methods turn their input into elements through AddElement, then AddEntry ties each element's
 * index to a transform, a key and a shared style. Methods that return a handle wrap the entry
 * indices together with Self, through which the handle finds this update. Commit moves everything
 * out, so the adding calls belong before it.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationUpdate.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationAssetIds.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <array>
#include <cmath>

FBFRepresentationUpdate::FBFRepresentationUpdate(
	std::shared_ptr<FBFRepresentationManager> InManager, std::weak_ptr<FBFRepresentationHandle> InRepresentation)
	: Manager(std::move(InManager))
	, Representation(std::move(InRepresentation))
	, StyleLookup(MakeStyleLookup())
	, Self(std::make_shared<FBFRepresentationUpdate*>(this))
{
}

// StyleLookup is rebuilt rather than moved, because its hash and equality objects point at the
// Styles vector of the update they were made for. This relies on Content being declared, and so
// initialised, before StyleLookup.
FBFRepresentationUpdate::FBFRepresentationUpdate(FBFRepresentationUpdate&& Other) noexcept
	: Manager(std::move(Other.Manager))
	, Representation(std::move(Other.Representation))
	, Content(std::move(Other.Content))
	, StyleLookup(MakeStyleLookup())
	, bCommitted(Other.bCommitted)
	, Self(std::move(Other.Self))
{
	Other.StyleLookup.clear();
	// Self is null once the other update was committed; then there is no pointer to redirect.
	if (Self != nullptr)
	{
		*Self = this;
	}
}

FBFRepresentationUpdate::~FBFRepresentationUpdate()
{
	// Goes first, so that element handles see the update as gone before its content is torn down.
	Self.reset();
	StyleLookup.clear();
	Content = FBFRepresentationContent();
	Representation.reset();
	Manager.reset();
}

int32 FBFRepresentationUpdate::FindOrAddStyle(const FBFRepresentationStyle& Style)
{
	return FindOrAddStyle(FBFRepresentationStyle(Style));
}

int32 FBFRepresentationUpdate::FindOrAddStyle(FBFRepresentationStyle&& Style)
{
	if (const auto Found = StyleLookup.find(Style); Found != StyleLookup.end())
	{
		return *Found;
	}
	const int32 Index = static_cast<int32>(Content.Styles.size());
	// The record must be in Styles before its index enters the lookup, since hashing an index
	// reads Styles at that index. Growth of the vector does no harm: the lookup points at the
	// vector, not at its records.
	Content.Styles.push_back(std::move(Style));
	StyleLookup.insert(Index);
	return Index;
}

FBFRepresentationUpdate::FStyleLookup FBFRepresentationUpdate::MakeStyleLookup() const
{
	FStyleLookup Lookup(Content.Styles.size(), FStyleLookupHash{&Content.Styles}, FStyleLookupEqual{&Content.Styles});
	for (int32 Index = 0; Index < static_cast<int32>(Content.Styles.size()); ++Index)
	{
		Lookup.insert(Index);
	}
	return Lookup;
}

void FBFRepresentationUpdate::AddLines(const FTransform& Transform, std::span<const FBFRepresentationLine> Lines)
{
	// The span is copied, so the caller's array need not outlive the call.
	const int32 Element = AddElement(std::vector<FBFRepresentationLine>(Lines.begin(), Lines.end()));
	AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::Lines, Element, FBFRepresentationStyle());
}

void FBFRepresentationUpdate::AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points)
{
	const int32 Element = AddElement(std::vector<FBFRepresentationPoint>(Points.begin(), Points.end()));
	AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::Points, Element, FBFRepresentationStyle());
}

FBFRepresentationElementHandle FBFRepresentationUpdate::AddMeshInstance(
	const FTransform& Transform, const FGuid& AssetId, const FGuid& SecondaryAssetId, bool bDisableProceduralTextureScaling)
{
	const int32 Element = AddElement(FBFRepresentationMeshInstance{AssetId, SecondaryAssetId, bDisableProceduralTextureScaling});
	return MakeElementHandle(
		{AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::MeshInstance, Element, FBFRepresentationStyle())});
}

namespace
{
	// The triangle corners of the rings; earcut's when none are given.
	std::vector<uint32> TriangleCornersOf(
		const std::vector<std::vector<FVector2D>>& Rings, std::optional<std::span<const uint32>> Given)
	{
		if (Given.has_value())
		{
			return std::vector<uint32>(Given->begin(), Given->end());
		}
		std::vector<std::vector<std::array<double, 2>>> EarcutRings;
		EarcutRings.reserve(Rings.size());
		for (const std::vector<FVector2D>& Ring : Rings)
		{
			std::vector<std::array<double, 2>>& Points = EarcutRings.emplace_back();
			Points.reserve(Ring.size());
			for (const FVector2D& Point : Ring)
			{
				Points.push_back({Point.X, Point.Y});
			}
		}
		// Earcut numbers the points through all rings in order: after an outline of 4 points, the
		// first hole's points start at 4. AddExtrudedPolygon flattens the rings the same way, so
		// the indices fit its Vertices.
		return mapbox::earcut<uint32>(EarcutRings);
	}
}

FBFRepresentationElementHandle FBFRepresentationUpdate::AddExtrudedPolygon(const FGuid& MaterialAssetId, const FPlane& Plane,
	const FBFPolygon2D& Polygon, double Height, std::optional<std::span<const uint32>> TriangleCorners, float RotationTurns)
{
	const std::vector<std::vector<FVector2D>> Rings = Polygon.ToPointArrays();
	std::vector<FVector2D> Vertices;
	for (const std::vector<FVector2D>& Ring : Rings)
	{
		Vertices.insert(Vertices.end(), Ring.begin(), Ring.end());
	}
	const std::vector<uint32> Corners = TriangleCornersOf(Rings, TriangleCorners);

	// Only the plane's offset is used, as normal times W; the rotation stays identity, so a sloped
	// plane does not tilt the quads. A Height of 300 gives a Z scale of 3.
	const FTransform Transform(FQuat::Identity, FVector(Plane.X * Plane.W, Plane.Y * Plane.W, Plane.Z * Plane.W),
		FVector(1.01, 1.01, static_cast<double>(static_cast<float>(Height)) * 0.01));
	std::vector<int32> Entries;
	// One or two corners left over at the end are ignored: 7 corners give two triangles.
	for (std::size_t First = 0; First + 2 < Corners.size(); First += 3)
	{
		const uint32 A = Corners[First];
		const uint32 B = Corners[First + 1];
		const uint32 C = Corners[First + 2];
		// A given corner outside the rings cannot be drawn: the triangle is dropped like a degenerate one.
		const bool bOutside = std::max({A, B, C}) >= Vertices.size();
		// Must come before Vertices is indexed below. Repeats are found by index, so two different
		// corners at the same position pass. A dropped triangle adds neither element nor entry,
		// and the handle may end up with no entries.
		if (A == B || B == C || A == C || bOutside)
		{
			continue;
		}
		FBFRepresentationExtrudedQuad Quad;
		Quad.MaterialAssetId = MaterialAssetId;
		Quad.SecondMaterialAssetId = MaterialAssetId;
		Quad.Corners = {FVector2f(Vertices[A]), FVector2f(Vertices[B]), FVector2f(Vertices[C]), FVector2f(Vertices[C])};
		Quad.RotationTurns = RotationTurns;
		const int32 Element = AddElement(std::move(Quad));
		Entries.push_back(AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::ExtrudedQuad, Element, FBFRepresentationStyle()));
	}
	return MakeElementHandle(std::move(Entries));
}

FBFRepresentationElementHandle FBFRepresentationUpdate::AddBoxBetweenPoints(const FGuid& AssetId, const FTransform& Base,
	const std::array<FVector, 4>& Corners, const FVector& OffsetDirection, double Thickness)
{
	const FVector& P0 = Corners[0];
	const FVector& P1 = Corners[1];
	const double Height = static_cast<float>(FVector::Dist(P0, Corners[3]));
	// Measured in plan, unlike Height, which is the full distance from P0 to P3.
	const double Length = static_cast<float>(std::hypot(P1.X - P0.X, P1.Y - P0.Y));

	// The bottom edge turned a quarter in plan: an edge of (400, 0) gives (0, -400), then (0, -1)
	// once normalised.
	FVector PlanNormal(P1.Y - P0.Y, P0.X - P1.X, 0.0);
	const double NormalSquared = PlanNormal.SizeSquared();
	// An edge with almost no length in plan gets a zero normal instead of a division by nearly
	// zero.
	PlanNormal = NormalSquared > 1e-8 ? PlanNormal / std::sqrt(NormalSquared) : FVector::ZeroVector;
	const FRotator Facing = PlanNormal.Rotation();
	// The added 90 degrees of pitch stand the box's X axis upright, with Y along the normal and Z
	// along the edge. That is why the scale below is height, thickness, length: 300, 20 and 400
	// become 3, 0.2 and 4.
	const FQuat Rotation = FRotator(Facing.Pitch + 90.0, Facing.Yaw - 90.0, Facing.Roll).Quaternion();

	// The direction is not normalised here, so its length scales the shift; a unit direction and a
	// Thickness of 20 shift by 10.
	const FVector HalfOffset = OffsetDirection * (Thickness * 0.5);
	const FVector Translation(
		P0.X + HalfOffset.X, P0.Y + HalfOffset.Y, Height * 0.5 + std::abs(Base.GetTranslation().Z - P0.Z) + HalfOffset.Z);
	const FTransform Local(Rotation, Translation, FVector(Height * 0.01, Thickness * 0.01, Length * 0.01));
	return AddMeshInstance(Local * Base, AssetId, WallBoxSecondaryAssetId, false);
}

void FBFRepresentationUpdate::AddText(const FVector& Position, std::string Text)
{
	FBFRepresentationText Label;
	Label.Text = std::move(Text);
	const int32 Element = AddElement(std::move(Label));
	AddEntry(FTransform(Position), std::nullopt, EBFRepresentationElementKind::Text, Element, FBFRepresentationStyle());
}

int32 FBFRepresentationUpdate::AddElement(FBFRepresentationElement Element)
{
	// The kind has to be read before the element is moved away. Indices count per kind, so the
	// first text gets 0 even after several lines.
	std::vector<FBFRepresentationElement>& OfKind = Content.Elements.FindOrAdd(GetElementKind(Element));
	OfKind.push_back(std::move(Element));
	return static_cast<int32>(OfKind.size()) - 1;
}

int32 FBFRepresentationUpdate::AddEntry(const FTransform& Transform, const std::optional<FBFProductInstanceKey>& Key,
	EBFRepresentationElementKind Kind, int32 ElementIndex, const FBFRepresentationStyle& Style)
{
	Content.Transforms.push_back(Transform);
	const int32 StyleIndex = FindOrAddStyle(Style);
	// A null key is stored too, so each entry has a key record to point at. Two default-styled
	// entries in a new update get key indices 0 and 1 but share StyleIndex 0.
	Content.Keys.push_back(Key);
	FBFRepresentationEntry Entry;
	Entry.TransformIndex = static_cast<int32>(Content.Transforms.size()) - 1;
	Entry.KeyIndex = static_cast<int32>(Content.Keys.size()) - 1;
	Entry.StyleIndex = StyleIndex;
	Entry.ElementIndex = ElementIndex;
	Entry.Kind = Kind;
	Content.Entries.push_back(Entry);
	return static_cast<int32>(Content.Entries.size()) - 1;
}

void FBFRepresentationUpdate::Commit()
{
	// Set even when the commit fails below, so IsCommitted tells that Commit was called, not that
	// the content was stored.
	bCommitted = true;
	// The entries leave with the content, so the element handles end here.
	Self.reset();
	// The locked pointer keeps the handle alive until its key has been used.
	const std::shared_ptr<FBFRepresentationHandle> Handle = Representation.lock();
	if (!ensureMsgf(Handle != nullptr && Manager != nullptr, "A representation was dropped before its update was committed"))
	{
		return;
	}
	Manager->ReplaceContent(Handle->Key, std::move(Content));
	// Gives the moved-from content a known empty state, matching the lookup cleared next, whose
	// indices would otherwise refer to styles that are gone.
	Content = FBFRepresentationContent();
	StyleLookup.clear();
}
