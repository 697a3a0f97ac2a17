// The readers of product records from the shared document: products, variants, assemblies,
// precursors and instances. A member is taken only from a field the document holds, and a typed
// property only when the stored property object has the expected type: a property of another type
// counts as missing.
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/Data/Structures/BFProduct.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <utility>

namespace
{
using P = EBFStructuralParameter;

// The entry finders take a parameter as its number, so each property key in the readers below goes
// through this one conversion.
constexpr int32 Field(P Parameter)
{
	return static_cast<int32>(Parameter);
}

// An empty value leaves Target as it was, so whatever the member held before the call acts as the
// default. A caller that needs a fixed result for a missing property sets it first. Both arguments
// deduce ValueType, so an optional of another type fails to compile instead of being converted.
template <typename ValueType>
void ReadInto(ValueType& Target, const std::optional<ValueType>& Value)
{
	if (Value)
	{
		Target = *Value;
	}
}

// Keeps the earlier flag when the property is missing, where BoolOrFalse would give false.
// Swapping one for the other changes what a missing property means.
void ReadBool(bool& Target, const FBFSchemaParameterMap& Properties, P Parameter)
{
	ReadInto(Target, BFCrdtProducts::FindBoolEntry(Properties, Field(Parameter)));
}

// A flag that reads false when the document has none of the right type.
bool BoolOrFalse(const FBFSchemaParameterMap& Properties, P Parameter)
{
	return BFCrdtProducts::FindBoolEntry(Properties, Field(Parameter)).value_or(false);
}

void ReadNumber(float& Target, const FBFSchemaParameterMap& Properties, P Parameter)
{
	ReadInto(Target, BFCrdtProducts::FindNumericEntry(Properties, Field(Parameter)));
}

// "platform" in any case is Platform; every other text Continuous. Absent: unchanged.
void ReadFramingType(EBFFramingType& Target, const FBFSchemaParameterMap& Properties)
{
	if (const std::optional<std::string> Text = BFCrdtProducts::FindEnumEntry(Properties, Field(P::FramingType)))
	{
		Target = BFCrdtProducts::ParseFramingType(*Text) == 1 ? EBFFramingType::Platform : EBFFramingType::Continuous;
	}
}

// Document enumerations arrive as numbers; one outside the enumeration is not taken.
template <typename WrapperType, typename SchemaEnum>
void ReadWrapped(WrapperType& Target, SchemaEnum Value, int32 Count)
{
	const int32 Number = static_cast<int32>(Value);
	// Count is one past the highest number taken: with 3, the numbers 0, 1 and 2 are stored, while
	// 3 or -1 leaves Target unchanged. The sign is tested before the cast, since -1 as a uint32
	// would become 4294967295.
	if (Number >= 0 && Number < Count)
	{
		Target.Value = static_cast<uint32>(Number);
	}
}

uint32 NotchTypeFromText(std::string_view Text)
{
	// The position in this table is the number stored in NotchType.Value, so the order of the
	// names matters. "GoalPost" gives 2; an unknown or empty text gives 0, the same as
	// "unnotched".
	constexpr std::string_view Names[] = {"unnotched", "face", "goalpost", "shoulder"};
	for (uint32 Index = 0; Index < std::size(Names); ++Index)
	{
		if (FStringUtils::Equals(Text, Names[Index], ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return 0;
}

EBFProductDisplayMaterial DisplayMaterialFrom(BFSchema::EDisplayMaterial Material)
{
	switch (Material)
	{
	case BFSchema::EDisplayMaterial::Steel:
		return EBFProductDisplayMaterial::Steel;
	case BFSchema::EDisplayMaterial::Concrete:
		return EBFProductDisplayMaterial::Concrete;
	// Takes in every value other than steel and concrete, so a variant read from the document
	// never ends up as Undefined.
	default:
		return EBFProductDisplayMaterial::Wood;
	}
}

// Keeps the order and any duplicates; a reference with an unset target still yields an entry, so
// the result is as long as the input.
std::vector<FGuid> TargetsOf(const std::vector<FBFSchemaWeakRef>& References)
{
	std::vector<FGuid> Targets;
	Targets.reserve(References.size());
	for (const FBFSchemaWeakRef& Reference : References)
	{
		Targets.push_back(Reference.Target);
	}
	return Targets;
}
}

void FBFProduct::InitFromCrdt(const BFSchema::product& Object)
{
	ProductId = Object.Id;
	ReadWrapped(Dimensionality, Object.Dimensionality, 3);
	// Reset first because ReadBool does not touch the flag when the property is missing; without
	// this line a product read twice could keep an earlier true.
	bIsPanelized = false;
	ReadBool(bIsPanelized, Object.Properties, P::IsPanelized);
}

void FBFProductVariant::InitFromCrdt(const BFSchema::productVariant& Object)
{
	Length = Object.Length;
	Width = Object.Width;
	Depth = Object.Depth;
	// The document keeps no thickness of its own.
	Thickness = Object.Depth;
	const FBFSchemaParameterMap& Properties = Object.Properties;
	// The notch and panel members change only where the document has the property. A newly made
	// variant without any of them stays unnotched, with a notch depth of -1 and an edge gap of 0.
	ReadBool(NotchedProperties.bIsNotched, Properties, P::IsNotched);
	ReadNumber(NotchedProperties.NotchDepth, Properties, P::NotchDepth);
	// The two sides of the blank are read independently: a document with only a width sets X and
	// leaves Y as it was.
	if (const std::optional<float> PanelWidth = BFCrdtProducts::FindNumericEntry(Properties, Field(P::PanelWidth)))
	{
		PanelProperties.PanelBlankSize.X = *PanelWidth;
	}
	if (const std::optional<float> PanelHeight = BFCrdtProducts::FindNumericEntry(Properties, Field(P::PanelHeight)))
	{
		PanelProperties.PanelBlankSize.Y = *PanelHeight;
	}
	ReadNumber(PanelProperties.EdgeGap, Properties, P::EdgeGap);
	VariantId = Object.Id;
	ProductId = Object.Product.Target;
	AssetId = Object.DisplayAsset.Target;
	DisplayMaterial = DisplayMaterialFrom(Object.DisplayMaterial);
}

void FBFProductAssembly::InitFromCrdt(const BFSchema::productAssembly& Object)
{
	InstanceId = Object.Id;
	// A record without an original id gets a new one, so two reads of that record give different
	// AssemblyIds; InstanceId comes from the document and stays the same.
	AssemblyId = Object.OriginalAssemblyId.value_or(FGuid::NewGuid());
	PerimeterPoints = Object.PerimeterPoints;
	// Entries are appended to what Products already holds, and null ones are skipped: a list of
	// three with one null adds two.
	for (const std::shared_ptr<BFSchema::productPrecursor>& Entry : Object.Products)
	{
		if (Entry != nullptr)
		{
			Products.emplace_back().InitFromCrdt(*Entry);
		}
	}
	const FBFSchemaParameterMap& Properties = Object.Properties;
	// A missing count means no purlins, whereas the four flags below keep their earlier values
	// when missing.
	NumPurlins = 0;
	ReadInto(NumPurlins, BFCrdtProducts::FindIntegerEntry(Properties, Field(P::NumPurlins)));
	ReadBool(bIsGravityStructure, Properties, P::IsGravityStructure);
	ReadBool(bIsLateralStructure, Properties, P::IsLateralStructure);
	ReadBool(bIsProgramPartition, Properties, P::IsProgramPartition);
	ReadBool(bIsFacade, Properties, P::IsFacadeWall);
	ReadFramingType(FramingType, Properties);
	// The precursor reader sets no framing type, so the assembly hands down its own. This has to
	// follow both the loop that fills Products and ReadFramingType, or the precursors would miss
	// the value just read.
	for (FBFStructuralProductPrecursor& Precursor : Products)
	{
		Precursor.FramingType = FramingType;
	}
	ReadWrapped(AssemblyType, Object.AssemblyType, 3);
}

void FBFStructuralProductPrecursor::InitFromCrdt(const BFSchema::productPrecursor& Object)
{
	ProductId = Object.Product.Target;
	DefaultVariant = Object.DefaultVariant.Target;
	OwnerId = Object.OwnerId;
	PrecursorIndex = Object.PrecursorIndex;
	Role = BFCrdtProducts::RoleFromIndex(static_cast<int32>(Object.Role));

	// From here on a property is set only if the document has it, so a missing one stays distinct
	// from one stored as false or 0.
	const FBFSchemaParameterMap& Document = Object.Properties;
	if (const std::optional<std::string> Bracing = BFCrdtProducts::FindEnumEntry(Document, Field(P::BracingPattern)))
	{
		SetProperty(EBFStructuralPropertyKey::BracingPattern,
			FBFPrecursorPropertyValue::MakeBracing(BFCrdtProducts::BracingPatternFromDocumentText(*Bracing)));
	}
	// Pairs each document parameter with the precursor's own key. Another boolean property needs
	// only another row here.
	constexpr std::pair<P, EBFStructuralPropertyKey> Flags[] = {
		{P::IsContinuous, EBFStructuralPropertyKey::IsContinuous},
		{P::IsNotched, EBFStructuralPropertyKey::IsNotched},
		{P::IsDouble, EBFStructuralPropertyKey::IsDouble},
	};
	for (const auto& [Parameter, Key] : Flags)
	{
		if (const std::optional<bool> Value = BFCrdtProducts::FindBoolEntry(Document, Field(Parameter)))
		{
			SetProperty(Key, FBFPrecursorPropertyValue::MakeBool(*Value));
		}
	}
	if (const std::optional<float> Interval = BFCrdtProducts::FindNumericEntry(Document, Field(P::Interval)))
	{
		SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(*Interval));
	}
}

void FBFProductInstance::InitFromCrdt(const BFSchema::productInstance& Object)
{
	InstanceId = Object.Id;
	ProductId = Object.Product.Target;
	VariantId = Object.Variant.Target;
	Role = BFCrdtProducts::RoleFromIndex(static_cast<int32>(Object.Role));

	SetLogicalPositions(Object.LogicalPositions);
	ReadWrapped(Dimensionality, Object.Dimensionality, 3);
	PhysicalPositions = Object.PhysicalPositions;
	UpVector = Object.UpVector;
	ForwardVector = Object.ForwardVector;
	DisplayOffset = Object.DisplayOffset;
	OwnerId = Object.OwnerId;
	LevelId = Object.LevelId;
	PrecursorIndex = Object.PrecursorIndex;
	SignatureSuffix = Object.SignatureSuffix;
	// Appended, not assigned: level ids already in the instance stay in front.
	AdditionalLevelIds.insert(AdditionalLevelIds.end(), Object.AdditionalLevelIds.begin(), Object.AdditionalLevelIds.end());

	if (const std::optional<std::string> Variant = BFCrdtProducts::FindStringEntry(Object.OverrideProperties, Field(P::OverriddenVariant)))
	{
		FGuid Parsed;
		// The id is stored as text. It is parsed into a local first, so a text that is no id
		// leaves the override's variant unchanged.
		if (FGuid::Parse(*Variant, Parsed))
		{
			OverrideProperties.VariantId = Parsed;
		}
	}
	// The same parameter is read from two maps: here from the overrides, further down from the
	// instance's own properties into NotchDepth. Mixing up the maps would blur the two depths.
	ReadNumber(OverrideProperties.NotchDepth, Object.OverrideProperties, P::NotchDepth);

	bIsValid = Object.bIsValid;
	Mates = TargetsOf(Object.Mates);
	SwapGroupId = Object.SwapGroupId;
	ConnectedInstanceIds = Object.ConnectedInstanceIds;

	const FBFSchemaParameterMap& Properties = Object.Properties;
	if (const std::optional<std::string> Notch = BFCrdtProducts::FindEnumEntry(Properties, Field(P::NotchType)))
	{
		// A text outside the table still overwrites the member, with 0; only a missing entry keeps
		// the earlier notch type.
		NotchType.Value = NotchTypeFromText(*Notch);
	}
	ReadNumber(NotchDepth, Properties, P::NotchDepth);
	ReadNumber(NotchWidth, Properties, P::NotchWidth);
	// These flags are overwritten on every read, so a missing property clears an earlier true,
	// unlike the flags of the assembly reader.
	bIsGravityStructure = BoolOrFalse(Properties, P::IsGravityStructure);
	bIsLateralStructure = BoolOrFalse(Properties, P::IsLateralStructure);
	bIsProgramPartition = BoolOrFalse(Properties, P::IsProgramPartition);
	bIsFacadeWall = BoolOrFalse(Properties, P::IsFacadeWall);
	ReadFramingType(FramingType, Properties);

	for (const std::shared_ptr<BFSchema::edgeLoop3D>& Hole : Object.PlanarHoles)
	{
		if (Hole != nullptr)
		{
			Holes.emplace_back().Points = Hole->Points;
		}
	}
	bTopOfStack = BoolOrFalse(Properties, P::TopOfStack);
	bBottomOfStack = BoolOrFalse(Properties, P::BottomOfStack);
	ReadNumber(Area, Properties, P::Area);
}
