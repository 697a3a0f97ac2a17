/*
 * Ties the members of the assembly and instance style records to their JSON keys, and converts a
 * decoded style record into the structure the rest of the program uses. The field lists nest: an
 * assembly's products are precursor records, which in turn list their properties. A style takes
 * two steps, from JSON to record and from record to structure.
 */
#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceStyle.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursor.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursorProperty.h"

// The quoted names are what the page sees. Renaming a member leaves messages unchanged, while
// changing a quoted name breaks the exchange with a page that still uses the old one.
BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubStructuralProductPrecursorProperty, "structuralProductPrecursorProperty",
	Field<Enumeration>("propertyKey", &ThisRecord::PropertyKey),
	Field<Enumeration>("propertyType", &ThisRecord::PropertyType),
	Field<Optional>("selectType", &ThisRecord::SelectType),
	Field<Text>("value", &ThisRecord::Value))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubStructuralProductPrecursor, "structuralProductPrecursor",
	Field<Enumeration>("role", &ThisRecord::Role),
	Field<Guid>("productId", &ThisRecord::ProductId),
	Field<Guid>("variantId", &ThisRecord::VariantId),
	Field<Enumeration>("dimensionality", &ThisRecord::Dimensionality),
	Field<Array>("properties", &ThisRecord::Properties))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubCadAssembly, "cadAssembly",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Array>("products", &ThisRecord::Products),
	Field<Integer>("numPurlins", &ThisRecord::NumPurlins),
	Field<Boolean>("isGravityStructure", &ThisRecord::bIsGravityStructure),
	Field<Boolean>("isLateralStructure", &ThisRecord::bIsLateralStructure),
	Field<Boolean>("isProgramPartition", &ThisRecord::bIsProgramPartition),
	Field<Boolean>("isFacadeWall", &ThisRecord::bIsFacadeWall),
	Field<Enumeration>("framingType", &ThisRecord::FramingType))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubProductInstanceStyle, "productInstanceStyle",
	Field<Record>("key", &ThisRecord::Key),
	Field<Optional>("overlayColor", &ThisRecord::OverlayColor))

FBFProductInstanceStyle BF::ToProductInstanceStyle(const FBFLocalhubProductInstanceStyle& Record)
{
	FBFProductInstanceStyle Style;
	// The key is a nested record held by pointer and may be null; the style then keeps its default
	// key.
	if (Record.Key != nullptr)
	{
		Style.Key.InstanceId = Record.Key->InstanceId;
		Style.Key.LevelId = Record.Key->LevelId;
	}
	// Without a colour the style keeps its own default, so "no overlay colour sent" stays distinct
	// from a colour that was sent.
	if (Record.OverlayColor.has_value())
	{
		Style.OverlayColor = FColor::FromHex(*Record.OverlayColor);
	}
	return Style;
}

// Goes through the page record, so the JSON keys are spelled in one place only.
FBFProductInstanceStyle FBFProductInstanceStyle::FromJson(const FJsonObject& Entry)
{
	return BF::ToProductInstanceStyle(FBFLocalhubProductInstanceStyle::FromJson(Entry));
}
