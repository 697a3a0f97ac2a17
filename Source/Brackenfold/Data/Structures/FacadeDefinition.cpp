// The facade definition and its piece records.
#include "Source/Brackenfold/Data/Structures/FacadeDefinition.h"

#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

#include <bit>

FacadeMeshPiece::FacadeMeshPiece()
{
	// The keys are symmetric about 0.5: 0 at both ends and 1 at 0.45 and 0.55.
	DistributionCurve.Keys = {{0.0f, 0.0f}, {0.45f, 1.0f}, {0.55f, 1.0f}, {1.0f, 0.0f}};
}

// Compares the same three fields that GetTypeHash combines. Pieces that differ only in transform,
// priority, placement type, spawn chance or curve count as equal, so a field added to the hash
// must be added here too.
bool operator==(const FacadeMeshPiece& A, const FacadeMeshPiece& B)
{
	return A.Mesh == B.Mesh && A.Length == B.Length && A.PlacementLimit == B.PlacementLimit;
}

uint32 GetTypeHash(const FacadeMeshPiece& Piece)
{
	const uint32 PathHash = GetTypeHashIgnoreCase(Piece.Mesh.ToSoftObjectPath().ToString());
	// The bit cast keeps the fraction of the length: 50.0 and 50.5 feed different values into the
	// hash, where a conversion to an integer would give 50 for both.
	return HashCombine(HashCombine(PathHash, std::bit_cast<uint32>(Piece.Length)), static_cast<uint32>(Piece.PlacementLimit));
}

namespace
{
FacadeMeshPieceSet CornerPieces(double RollDegrees)
{
	FacadeMeshPiece Piece;
	Piece.PlacementType = EFacadePlacementType::Fallback;
	// Only roll is set; pitch and yaw stay 0, and the rest of the transform remains the identity.
	Piece.RelativeTransform.SetRotation(FRotator(0.0, 0.0, RollDegrees).Quaternion());
	return FacadeMeshPieceSet{{Piece}};
}
}

FacadeDefinition::FacadeDefinition()
{
	// The wall piece keeps the piece defaults, so it is chosen by weighted random and is not
	// rotated, unlike the two corner pieces.
	MeshPieces.Add(EFacadeMeshType::Wall, FacadeMeshPieceSet{{FacadeMeshPiece()}});
	MeshPieces.Add(EFacadeMeshType::InnerCorner, CornerPieces(-90.0));
	MeshPieces.Add(EFacadeMeshType::OuterCorner, CornerPieces(180.0));
}

namespace
{
constexpr uint64 Edit = CPF_Edit | CPF_BlueprintVisible;
}

IMPLEMENT_STRUCT(FacadeMeshPiece, "/Script/Brackenfold")
{
	Struct.Property("Mesh", &ThisStruct::Mesh, Edit);
	Struct.Property("RelativeTransform", &ThisStruct::RelativeTransform, Edit);
	Struct.Property("Length", &ThisStruct::Length, Edit);
	Struct.Property("PlacementLimit", &ThisStruct::PlacementLimit, Edit);
	Struct.Property("PriorityIndex", &ThisStruct::PriorityIndex, Edit);
	Struct.Property("PlacementType", &ThisStruct::PlacementType, Edit);
	Struct.Property("WeighedSpawnChance", &ThisStruct::WeighedSpawnChance, Edit);
	Struct.Property("DistributionCurve", &ThisStruct::DistributionCurve, Edit);
}

IMPLEMENT_STRUCT(FacadeMeshPieceSet, "/Script/Brackenfold")
{
	Struct.Property("Pieces", &ThisStruct::Pieces, Edit);
}

IMPLEMENT_STRUCT(FacadeDefinition, "/Script/Brackenfold")
{
	Struct.Property("MeshPieces", &ThisStruct::MeshPieces, Edit);
	Struct.Property("LengthScale", &ThisStruct::LengthScale, Edit);
	Struct.Property("Scale", &ThisStruct::Scale, Edit);
	Struct.Property("CornerThreshold", &ThisStruct::CornerThreshold, Edit);
}
