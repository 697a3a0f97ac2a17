/*
 * Registers the structs for products, variants, assemblies, precursors, instances and their pools
 * with the reflection system, and hashes the legacy structural configuration. A registration body
 * gives a property its name, a pointer to the member and, for some, flags for editing or for the
 * member's C++ access. The name is a string of its own, so renaming a member leaves the registered
 * name unchanged until the string is edited too. The instance storage nests: a pool registers its
 * chunks, a chunk its map of instances, and an instance its overrides. A member without a property
 * here is known to C++ code alone.
 */
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFLegacyStructuralConfiguration.h"
#include "Source/Brackenfold/Data/Structures/BFProduct.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceOverrideProperties.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePoolStorageChunk.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariantNotchedProperties.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariantPanelProperties.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralBayAnalysis.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtWrapperStructs.h"

IMPLEMENT_STRUCT(FBFLegacyStructuralConfiguration, "/Script/Brackenfold")
{
	// Marks a property as editable in property panels and visible to Blueprints. Of the structs
	// registered here, this is the one whose properties carry these flags.
	constexpr uint64 EditAndRead = CPF_Edit | CPF_BlueprintVisible;
	Struct.Property("LegacyDefaultFloorThickness", &ThisStruct::LegacyDefaultFloorThickness, EditAndRead);
	Struct.Property("LegacyDefaultFacadeThickness", &ThisStruct::LegacyDefaultFacadeThickness, EditAndRead);
	Struct.Property("LegacyDefaultDemisingWallThickness", &ThisStruct::LegacyDefaultDemisingWallThickness, EditAndRead);
	Struct.Property("LegacyDefaultPartitionWallThickness", &ThisStruct::LegacyDefaultPartitionWallThickness, EditAndRead);
	Struct.Property("LegacyDefaultCoreWallThickness", &ThisStruct::LegacyDefaultCoreWallThickness, EditAndRead);
	Struct.Property("LegacyDefaultCoreDimensions", &ThisStruct::LegacyDefaultCoreDimensions, EditAndRead);
}

IMPLEMENT_STRUCT(FBFPrecursorPropertyValue, "/Script/Brackenfold")
{
	// The kind and the three values it can go with are registered as separate properties. The flag
	// records that the members are private in C++; it does not keep reflection from finding them.
	Struct.Property("ValueType", &ThisStruct::ValueType, CPF_NativeAccessSpecifierPrivate);
	Struct.Property("FloatValue", &ThisStruct::FloatValue, CPF_NativeAccessSpecifierPrivate);
	Struct.Property("bBoolValue", &ThisStruct::bBoolValue, CPF_NativeAccessSpecifierPrivate);
	Struct.Property("BracingPatternValue", &ThisStruct::BracingPatternValue, CPF_NativeAccessSpecifierPrivate);
}

IMPLEMENT_STRUCT(FBFStructuralProductPrecursor, "/Script/Brackenfold")
{
	Struct.Property("ProductId", &ThisStruct::ProductId);
	Struct.Property("DefaultVariant", &ThisStruct::DefaultVariant);
	Struct.Property("OwnerId", &ThisStruct::OwnerId);
	Struct.Property("PrecursorIndex", &ThisStruct::PrecursorIndex);
	Struct.Property("Role", &ThisStruct::Role);
	Struct.Property("FramingType", &ThisStruct::FramingType);
	// The one property of the precursor with an access flag; the others are registered without
	// any.
	Struct.Property("Properties", &ThisStruct::Properties, CPF_NativeAccessSpecifierPrivate);
}

IMPLEMENT_STRUCT(FBFProductAssembly, "/Script/Brackenfold")
{
	// Links the struct to its base in the reflection data, so the base does not have its
	// properties repeated here.
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("InstanceId", &ThisStruct::InstanceId);
	Struct.Property("AssemblyId", &ThisStruct::AssemblyId);
	Struct.Property("PerimeterPoints", &ThisStruct::PerimeterPoints);
	Struct.Property("Products", &ThisStruct::Products);
	Struct.Property("NumPurlins", &ThisStruct::NumPurlins);
	Struct.Property("bIsGravityStructure", &ThisStruct::bIsGravityStructure);
	Struct.Property("bIsLateralStructure", &ThisStruct::bIsLateralStructure);
	Struct.Property("bIsProgramPartition", &ThisStruct::bIsProgramPartition);
	Struct.Property("bIsFacade", &ThisStruct::bIsFacade);
	Struct.Property("AssemblyType", &ThisStruct::AssemblyType);
	Struct.Property("FramingType", &ThisStruct::FramingType);
}

IMPLEMENT_STRUCT(FBFProduct, "/Script/Brackenfold")
{
	Struct.Property("ProductId", &ThisStruct::ProductId);
	Struct.Property("Dimensionality", &ThisStruct::Dimensionality);
	Struct.Property("bIsPanelized", &ThisStruct::bIsPanelized);
}

IMPLEMENT_STRUCT(FBFProductVariantNotchedProperties, "/Script/Brackenfold")
{
	// A flag accompanies the depth here, unlike in the instance overrides, where a depth of -1
	// stands for no override.
	Struct.Property("bIsNotched", &ThisStruct::bIsNotched);
	Struct.Property("NotchDepth", &ThisStruct::NotchDepth);
}

IMPLEMENT_STRUCT(FBFProductVariantPanelProperties, "/Script/Brackenfold")
{
	Struct.Property("PanelBlankSize", &ThisStruct::PanelBlankSize);
	Struct.Property("EdgeGap", &ThisStruct::EdgeGap);
}

IMPLEMENT_STRUCT(FBFProductVariant, "/Script/Brackenfold")
{
	Struct.Property("Length", &ThisStruct::Length);
	Struct.Property("Width", &ThisStruct::Width);
	Struct.Property("Depth", &ThisStruct::Depth);
	Struct.Property("Thickness", &ThisStruct::Thickness);
	Struct.Property("NotchedProperties", &ThisStruct::NotchedProperties);
	Struct.Property("PanelProperties", &ThisStruct::PanelProperties);
	// The variant carries its own id and that of its product. An instance holds the same pair of
	// ids, not pointers to either record.
	Struct.Property("VariantId", &ThisStruct::VariantId);
	Struct.Property("ProductId", &ThisStruct::ProductId);
	Struct.Property("DisplayMaterial", &ThisStruct::DisplayMaterial);
	Struct.Property("AssetId", &ThisStruct::AssetId);
}

IMPLEMENT_STRUCT(FBFProductAndVariantPool, "/Script/Brackenfold")
{
	Struct.Property("Products", &ThisStruct::Products);
	Struct.Property("Variants", &ThisStruct::Variants);
}

IMPLEMENT_STRUCT(FBFProductInstanceOverrideProperties, "/Script/Brackenfold")
{
	// Both names also occur on the instance itself. They do not clash, because these two are
	// reached through the instance's OverrideProperties.
	Struct.Property("VariantId", &ThisStruct::VariantId);
	Struct.Property("NotchDepth", &ThisStruct::NotchDepth);
}

// Registered with no properties: Key and OverlayColor are invisible to code that walks the
// reflected members, so such code can neither copy nor compare them.
IMPLEMENT_STRUCT(FBFProductInstanceStyle, "/Script/Brackenfold")
{
}

// Covers every data member of the instance except LogicalPositions2D, which is a cache worked out
// from LogicalPositions. Code that writes LogicalPositions through reflection must call
// Reset2DLogicalPositions afterwards if the plan positions have been asked for before, or the old
// ones are returned.
IMPLEMENT_STRUCT(FBFProductInstance, "/Script/Brackenfold")
{
	Struct.Property("InstanceId", &ThisStruct::InstanceId);
	Struct.Property("ProductId", &ThisStruct::ProductId);
	Struct.Property("VariantId", &ThisStruct::VariantId);
	Struct.Property("Role", &ThisStruct::Role);
	// Protected in C++, where other code goes through GetLogicalPositions and SetLogicalPositions.
	Struct.Property("LogicalPositions", &ThisStruct::LogicalPositions, CPF_NativeAccessSpecifierProtected);
	Struct.Property("Dimensionality", &ThisStruct::Dimensionality);
	Struct.Property("PhysicalPositions", &ThisStruct::PhysicalPositions);
	Struct.Property("UpVector", &ThisStruct::UpVector);
	Struct.Property("ForwardVector", &ThisStruct::ForwardVector);
	Struct.Property("DisplayOffset", &ThisStruct::DisplayOffset);
	Struct.Property("OwnerId", &ThisStruct::OwnerId);
	Struct.Property("LevelId", &ThisStruct::LevelId);
	Struct.Property("PrecursorIndex", &ThisStruct::PrecursorIndex);
	Struct.Property("SignatureSuffix", &ThisStruct::SignatureSuffix);
	Struct.Property("AdditionalLevelIds", &ThisStruct::AdditionalLevelIds);
	Struct.Property("OverrideProperties", &ThisStruct::OverrideProperties);
	Struct.Property("bIsValid", &ThisStruct::bIsValid);
	Struct.Property("Mates", &ThisStruct::Mates);
	Struct.Property("SwapGroupId", &ThisStruct::SwapGroupId);
	Struct.Property("ConnectedInstanceIds", &ThisStruct::ConnectedInstanceIds);
	Struct.Property("NotchType", &ThisStruct::NotchType);
	Struct.Property("NotchDepth", &ThisStruct::NotchDepth);
	Struct.Property("NotchHeight", &ThisStruct::NotchHeight);
	Struct.Property("NotchWidth", &ThisStruct::NotchWidth);
	Struct.Property("bIsGravityStructure", &ThisStruct::bIsGravityStructure);
	Struct.Property("bIsLateralStructure", &ThisStruct::bIsLateralStructure);
	Struct.Property("bIsProgramPartition", &ThisStruct::bIsProgramPartition);
	Struct.Property("bIsFacadeWall", &ThisStruct::bIsFacadeWall);
	Struct.Property("FramingType", &ThisStruct::FramingType);
	Struct.Property("Holes", &ThisStruct::Holes);
	Struct.Property("bTopOfStack", &ThisStruct::bTopOfStack);
	Struct.Property("bBottomOfStack", &ThisStruct::bBottomOfStack);
	Struct.Property("Area", &ThisStruct::Area);
}

IMPLEMENT_STRUCT(FBFProductInstancePoolStorageChunk, "/Script/Brackenfold")
{
	Struct.Property("Map", &ThisStruct::Map, CPF_NativeAccessSpecifierPrivate);
	// Capacity is only a number beside the map. The room is reserved by the chunk's constructors,
	// so writing this property alone reserves nothing, and a later addition could then move
	// instances that others point to.
	Struct.Property("Capacity", &ThisStruct::Capacity, CPF_NativeAccessSpecifierPrivate);
}

// OwnerSet has no property here, so it follows the pool in a C++ copy but is not seen by code that
// walks the properties.
IMPLEMENT_STRUCT(FBFProductInstancePool, "/Script/Brackenfold")
{
	Struct.Property("Chunks", &ThisStruct::Chunks, CPF_NativeAccessSpecifierProtected);
	// Must agree with the chunks: an id listed here without a stored instance is skipped by
	// GetInstances, and a stored instance whose id is not listed is never reached by it.
	Struct.Property("OrderedStructIds", &ThisStruct::OrderedStructIds, CPF_NativeAccessSpecifierProtected);
	Struct.Property("ExternalProductInstanceReferences", &ThisStruct::ExternalProductInstanceReferences,
		CPF_NativeAccessSpecifierProtected);
}

IMPLEMENT_STRUCT(FBFStructuralBayAnalysis, "/Script/Brackenfold")
{
	Struct.Property("BayId", &ThisStruct::BayId);
	Struct.Property("KeyplanId", &ThisStruct::KeyplanId);
	Struct.Property("AssemblyId", &ThisStruct::AssemblyId);
	Struct.Property("Area", &ThisStruct::Area);
	Struct.Property("Points", &ThisStruct::Points);
}

// Covers the same six values that the configuration registers as properties. A new one has to be
// added to an array here as well if it is to affect the hash.
uint32 GetTypeHash(const FBFLegacyStructuralConfiguration& Configuration)
{
	// Gathered into an array so that the bytes hashed are the five floats in a fixed order, 20
	// bytes in all, whatever the layout of the struct.
	const float Thicknesses[] = {Configuration.LegacyDefaultFloorThickness, Configuration.LegacyDefaultFacadeThickness,
		Configuration.LegacyDefaultDemisingWallThickness, Configuration.LegacyDefaultPartitionWallThickness,
		Configuration.LegacyDefaultCoreWallThickness};
	const double Core[] = {Configuration.LegacyDefaultCoreDimensions.X, Configuration.LegacyDefaultCoreDimensions.Y};
	// The inner checksum runs first and seeds the outer one, so the result depends on both arrays.
	// Reordering the elements or swapping the two steps gives other hashes for the same
	// configuration.
	return FCrc::MemCrc32(Core, sizeof(Core), FCrc::MemCrc32(Thicknesses, sizeof(Thicknesses)));
}
