// The writers of analysis results: product assemblies and precursors, product instances and their
// keys, deck regions and spaces.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaRecordMakers.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
using P = EBFStructuralParameter;
// These two values go with each length and area entry; only the exponent differs between them.
constexpr int32 LengthDimension = 1;
constexpr int32 Centimetres = 0;

// Entries are added under the enumerator's number, so renumbering EBFStructuralParameter changes
// what is written.
constexpr int32 Field(P Parameter)
{
	return static_cast<int32>(Parameter);
}

// Goes through RoleToIndex instead of casting the role directly, so the schema's numbering depends
// on that function and not on the order of EBFStructuralRole.
BFSchema::EStructuralRole ToSchemaRole(EBFStructuralRole Role)
{
	return static_cast<BFSchema::EStructuralRole>(BFCrdtProducts::RoleToIndex(Role));
}

void AddBool(FBFSchemaParameterMap& Properties, const FGuid& Owner, P Parameter, bool bValue)
{
	BFCrdtProducts::AddEntryWithDerivedId(Properties, Owner, Field(Parameter), bValue);
}

// Exponent is 1 for a plain length and 2 for an area. Value is handed on unconverted, so it must
// already be in the unit named by Centimetres.
void AddLength(FBFSchemaParameterMap& Properties, const FGuid& Owner, P Parameter, float Value, int32 Exponent)
{
	BFCrdtProducts::AddNumericEntryWithDerivedId(Properties, Owner, Field(Parameter), Value, LengthDimension, Centimetres, Exponent);
}

// Undefined writes nothing, Platform "platform", every other value "continuous".
void AddFramingType(FBFSchemaParameterMap& Properties, const FGuid& Owner, EBFFramingType FramingType)
{
	if (FramingType == EBFFramingType::Undefined)
	{
		return;
	}
	BFCrdtProducts::AddEnumEntryWithDerivedId(
		Properties, Owner, Field(P::FramingType), "framingType", FramingType == EBFFramingType::Platform ? "platform" : "continuous");
}

// The default branch serves the V pattern and also any pattern without a case of its own, so a new
// enumerator is written as "v" until a case is added.
const char* BracingPatternText(EBFBracingPattern Pattern)
{
	switch (Pattern)
	{
	case EBFBracingPattern::InvertedV:
		return "invertedV";
	case EBFBracingPattern::Diagonal:
		return "diagonal";
	case EBFBracingPattern::Cross:
		return "cross";
	case EBFBracingPattern::Eccentric:
		return "eccentric";
	default:
		return "v";
	}
}

// WriteCrdtObject skips type 0 before calling this, so "unnotched" reaches the document only for
// values above 3.
const char* NotchTypeText(uint32 NotchType)
{
	switch (NotchType)
	{
	case 1:
		return "face";
	case 2:
		return "goalpost";
	case 3:
		return "shoulder";
	default:
		return "unnotched";
	}
}

// Loop I of an owner: HashString(TypeName, MixSeed(owner id, I)).
template <typename LoopType, typename PointsType>
std::vector<std::shared_ptr<LoopType>> WriteLoops(const std::vector<PointsType>& Loops, const FGuid& OwnerId, std::string_view TypeName)
{
	std::vector<std::shared_ptr<LoopType>> Written;
	Written.reserve(Loops.size());
	// Ids follow a loop's position, not its shape: when two loops trade places, ids 0 and 1 stay
	// and their points are exchanged. The type name enters the hash, so "Hole" and "edgeLoop"
	// loops of one owner do not share ids.
	for (std::size_t Index = 0; Index < Loops.size(); ++Index)
	{
		auto Loop = BFSchema::MakeWithId<LoopType>(FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(OwnerId, static_cast<uint32>(Index)), TypeName));
		Loop->Points = Loops[Index].Points;
		Written.push_back(std::move(Loop));
	}
	return Written;
}

bool IsBeam(EBFStructuralRole Role)
{
	return Role == EBFStructuralRole::PrimaryBeam || Role == EBFStructuralRole::SecondaryBeam;
}

bool IsTopping(EBFStructuralRole Role)
{
	return Role == EBFStructuralRole::StructuralTopping || Role == EBFStructuralRole::NonStructuralTopping;
}
}

// The written object takes the id of the placed instance, while the id of the assembly it came
// from is kept in OriginalAssemblyId.
std::shared_ptr<BFSchema::productAssembly> FBFCrdtMapping::WriteProductAssembly(const FBFProductAssembly& Assembly)
{
	auto Object = BFSchema::MakeWithId<BFSchema::productAssembly>(Assembly.InstanceId);
	Object->OriginalAssemblyId = Assembly.AssemblyId;
	Object->PerimeterPoints = Assembly.PerimeterPoints;
	Object->Products.reserve(Assembly.Products.size());
	for (std::size_t Index = 0; Index < Assembly.Products.size(); ++Index)
	{
		// Precursor ids build on InstanceId too, so two instances of the same assembly get
		// separate precursor records.
		Object->Products.push_back(WriteProductPrecursor(Assembly.Products[Index], Assembly.InstanceId, static_cast<int32>(Index)));
	}
	FBFSchemaParameterMap& Properties = Object->Properties;
	// Unlike the flags of a product instance, these are written for each assembly, false values
	// included.
	BFCrdtProducts::AddInt32EntryWithDerivedId(Properties, Object->Id, Field(P::NumPurlins), Assembly.NumPurlins);
	AddBool(Properties, Object->Id, P::IsGravityStructure, Assembly.bIsGravityStructure);
	AddBool(Properties, Object->Id, P::IsLateralStructure, Assembly.bIsLateralStructure);
	AddBool(Properties, Object->Id, P::IsProgramPartition, Assembly.bIsProgramPartition);
	AddBool(Properties, Object->Id, P::IsFacadeWall, Assembly.bIsFacade);
	AddFramingType(Properties, Object->Id, Assembly.FramingType);
	Object->AssemblyType = Assembly.AssemblyType.Get();
	return Object;
}

// AssemblyId is the assembly's InstanceId when called from WriteProductAssembly. Index is the
// position in its product list and serves only the record's id; the precursor's own PrecursorIndex
// is stored separately and need not match it.
std::shared_ptr<BFSchema::productPrecursor> FBFCrdtMapping::WriteProductPrecursor(const FBFStructuralProductPrecursor& Precursor,
	const FGuid& AssemblyId, int32 Index)
{
	auto Object = BFSchema::MakeWithId<BFSchema::productPrecursor>(BFCrdtProducts::MakePrecursorRecordId(AssemblyId, Index));
	Object->Product = FBFSchemaWeakRef(Precursor.ProductId, "product");
	Object->DefaultVariant = FBFSchemaWeakRef(Precursor.DefaultVariant, "productVariant");
	Object->OwnerId = Precursor.OwnerId;
	Object->PrecursorIndex = Precursor.PrecursorIndex;
	Object->Role = ToSchemaRole(Precursor.Role);
	FBFSchemaParameterMap& Properties = Object->Properties;
	// Properties are optional on a precursor: one that FindProperty does not return gets no entry,
	// rather than an entry with a default value.
	if (const FBFPrecursorPropertyValue* Bracing = Precursor.FindProperty(EBFStructuralPropertyKey::BracingPattern))
	{
		BFCrdtProducts::AddEnumEntryWithDerivedId(
			Properties, Object->Id, Field(P::BracingPattern), "bracingPattern", BracingPatternText(Bracing->GetBracingPatternValue()));
	}
	if (const FBFPrecursorPropertyValue* Interval = Precursor.FindProperty(EBFStructuralPropertyKey::Interval))
	{
		AddLength(Properties, Object->Id, P::Interval, Interval->GetFloatValue(), 1);
	}
	// Pairs each property key with the parameter it is written as, so a further boolean property
	// needs only a new row. A flag that is present but false still gets an entry; an absent one
	// gets none.
	constexpr std::pair<EBFStructuralPropertyKey, P> Flags[] = {
		{EBFStructuralPropertyKey::IsContinuous, P::IsContinuous},
		{EBFStructuralPropertyKey::IsNotched, P::IsNotched},
		{EBFStructuralPropertyKey::IsDouble, P::IsDouble},
	};
	for (const auto& [Key, Parameter] : Flags)
	{
		if (const FBFPrecursorPropertyValue* Value = Precursor.FindProperty(Key))
		{
			AddBool(Properties, Object->Id, Parameter, Value->GetBoolValue());
		}
	}
	return Object;
}

// The plain fields are copied as they are. The property map holds only what applies to this
// instance, so a reader must take a missing entry as "not set" or "not applicable".
std::shared_ptr<BFSchema::productInstance> FBFProductInstance::WriteCrdtObject() const
{
	auto Object = BFSchema::MakeWithId<BFSchema::productInstance>(InstanceId);
	Object->Product = FBFSchemaWeakRef(ProductId, "product");
	Object->Variant = FBFSchemaWeakRef(VariantId, "productVariant");
	Object->Role = ToSchemaRole(Role);
	Object->LogicalPositions = LogicalPositions;
	Object->Dimensionality = Dimensionality.Get();
	Object->PhysicalPositions = PhysicalPositions;
	Object->UpVector = UpVector;
	Object->ForwardVector = ForwardVector;
	Object->DisplayOffset = DisplayOffset;
	Object->OwnerId = OwnerId;
	Object->LevelId = LevelId;
	Object->PrecursorIndex = PrecursorIndex;
	Object->SignatureSuffix = SignatureSuffix;
	Object->AdditionalLevelIds = AdditionalLevelIds;
	Object->bIsValid = bIsValid;
	for (const FGuid& Mate : Mates)
	{
		Object->Mates.emplace_back(Mate, "productInstance");
	}
	FBFSchemaParameterMap& Properties = Object->Properties;
	// IsDouble is derived here, not stored: a primary or secondary beam with at least one mate
	// counts as double. Other instances get no entry, not a false one.
	if (IsBeam(Role) && !Mates.empty())
	{
		AddBool(Properties, InstanceId, P::IsDouble, true);
	}
	Object->SwapGroupId = SwapGroupId;
	Object->ConnectedInstanceIds = ConnectedInstanceIds;
	if (NotchType.Value != 0)
	{
		BFCrdtProducts::AddEnumEntryWithDerivedId(Properties, InstanceId, Field(P::NotchType), "notchType", NotchTypeText(NotchType.Value));
	}
	// A negative depth or width means there is none and writes no entry, whereas 0.0 is written as
	// a real measurement.
	if (NotchDepth >= 0.0f)
	{
		AddLength(Properties, InstanceId, P::NotchDepth, NotchDepth, 1);
	}
	if (NotchWidth >= 0.0f)
	{
		AddLength(Properties, InstanceId, P::NotchWidth, NotchWidth, 1);
	}
	// Only structural walls carry these four flags, and for them false is written as well.
	if (Role == EBFStructuralRole::StructuralWall)
	{
		AddBool(Properties, InstanceId, P::IsGravityStructure, bIsGravityStructure);
		AddBool(Properties, InstanceId, P::IsLateralStructure, bIsLateralStructure);
		AddBool(Properties, InstanceId, P::IsProgramPartition, bIsProgramPartition);
		AddBool(Properties, InstanceId, P::IsFacadeWall, bIsFacadeWall);
	}
	AddFramingType(Properties, InstanceId, FramingType);
	// Holes share the loop writer with deck regions and spaces, but as 3D loops whose ids derive
	// from the instance's id.
	Object->PlanarHoles = WriteLoops<BFSchema::edgeLoop3D>(Holes, InstanceId, "Hole");
	// The stack flags are written only when true. A topping that is both top and bottom of its
	// stack gets both entries.
	if (IsTopping(Role))
	{
		if (bTopOfStack)
		{
			AddBool(Properties, InstanceId, P::TopOfStack, true);
		}
		if (bBottomOfStack)
		{
			AddBool(Properties, InstanceId, P::BottomOfStack, true);
		}
	}
	// Area is written only for two-dimensional instances, with exponent 2 because it is a squared
	// length.
	if (Dimensionality.Get() == BFSchema::EDimensionality::Two)
	{
		AddLength(Properties, InstanceId, P::Area, Area, 2);
	}
	return Object;
}

// The level takes part in the id, so one instance shown on two levels gives two distinct keys.
std::shared_ptr<BFSchema::productInstanceKey> FBFCrdtMapping::WriteProductInstanceKey(const FBFProductInstanceKey& Key)
{
	auto Object = BFSchema::MakeWithId<BFSchema::productInstanceKey>(
		FBFGuidUtils::HashString(FBFGuidUtils::Combine(Key.InstanceId, Key.LevelId), std::string_view("productInstanceKey")));
	Object->Instance = FBFSchemaWeakRef(Key.InstanceId, "productInstance");
	Object->Level = FBFSchemaWeakRef(Key.LevelId, "level");
	return Object;
}

// The nested assembly takes its id from Region.Assembly.InstanceId, while the edge loops derive
// theirs from the region's id.
std::shared_ptr<BFSchema::deckRegion> FBFCrdtMapping::WriteDeckRegion(const UBFDeckRegion& Region)
{
	auto Object = BFSchema::MakeWithId<BFSchema::deckRegion>(Region.GetObjectId());
	Object->EdgeLoops = WriteLoops<BFSchema::edgeLoop>(Region.EdgeLoops, Region.GetObjectId(), "edgeLoop");
	Object->Assembly = WriteProductAssembly(Region.Assembly);
	Object->PanelizationDirection = Region.PanelizationDirection;
	Object->CalculatedLabelLocation = Region.CalculatedLabelLocation;
	return Object;
}

std::shared_ptr<BFSchema::space> FBFCrdtMapping::WriteSpace(const UBFSpaceData& Space)
{
	auto Object = BFSchema::MakeWithId<BFSchema::space>(Space.GetObjectId());
	Object->Area = Space.Area;
	Object->EdgeLoops = WriteLoops<BFSchema::edgeLoop>(Space.EdgeLoops, Space.GetObjectId(), "edgeLoop");
	Object->bIsValid = Space.bIsValid;
	for (const FGuid& Node : Space.Nodes)
	{
		Object->Nodes.emplace_back(Node, "node");
	}
	// A space without type data keeps the empty reference it was created with; this is a normal
	// state and is not reported.
	if (Space.SpaceTypeData != nullptr)
	{
		Object->SpaceType = FBFSchemaWeakRef(Space.SpaceTypeData->GetObjectId(), "spaceType");
	}
	// The cast keeps the low 32 bits, so the written hash may be negative; it is fit for
	// comparing, not for ordering.
	Object->TopologyHash = static_cast<int32>(Space.TopologyHash);
	return Object;
}
