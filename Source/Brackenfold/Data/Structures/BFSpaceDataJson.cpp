// The JSON forms of spaces and space types.
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

// Extends the object built by the base class. Apart from IsVoidSpace, the fields added here are
// the ones InitFromJSONObject reads, so a key has to be renamed in both methods.
std::shared_ptr<FJsonObject> UBFSpaceData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	const UBFSpaceTypeData* Type = SpaceTypeData;
	// A space without a type of its own is written with the project's default type. If the
	// project, its app state or that default is missing, SpaceType is written as an empty string.
	if (Type == nullptr)
	{
		const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
		Type = Project != nullptr && Project->AppState != nullptr ? Project->AppState->DefaultProjectSpaceType.Get() : nullptr;
	}
	Json->SetStringField("SpaceType", Type != nullptr ? BFJsonFormFields::GuidText(Type) : std::string());
	Json->SetField("EdgeLoops", BFJsonFormFields::LoopsToJson(EdgeLoops));
	FJsonValueArrayType NodeIds;
	for (const FGuid& Node : Nodes)
	{
		NodeIds.push_back(std::make_shared<FJsonValueString>(Node.ToString(EGuidFormats::Digits)));
	}
	Json->SetArrayField("Nodes", std::move(NodeIds));
	Json->SetBoolField("bIsValid", bIsValid);
	Json->SetNumberField("TopologyHash", TopologyHash);
	// Asks the space's own type and not the fallback chosen above, so a space with no type writes
	// false.
	Json->SetBoolField("IsVoidSpace", SpaceTypeData != nullptr && SpaceTypeData->bIsVoidSpace);
	return Json;
}

void UBFSpaceData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// The base class runs before the null test and so is called with a null object too; the fields
	// below then keep their values and no events are bound.
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	SpaceTypeData = Cast<UBFSpaceTypeData>(BFJsonFormFields::ReadReference(*JsonObject, "SpaceType", Project, UBFSpaceTypeData::StaticClass()));
	BFJsonFormFields::ReadLoops(*JsonObject, "EdgeLoops", EdgeLoops);
	for (const std::shared_ptr<FJsonValue>& Node : JsonObject->GetArrayField("Nodes"))
	{
		std::string Text;
		FGuid Guid;
		if (Node == nullptr || !Node->TryGetString(Text) || !FGuid::Parse(Text, Guid))
		{
			// An entry that is null, not a string or not a GUID is stored as a default FGuid
			// instead of being dropped, so later nodes keep their positions: three entries with a
			// bad second one still add three.
			Guid = FGuid();
		}
		Nodes.push_back(Guid);
	}
	bIsValid = JsonObject->GetBoolField("bIsValid");
	TopologyHash = BFJsonFormFields::ReadUInt32(*JsonObject, "TopologyHash");
	BindDataEvents(Project);
}

std::shared_ptr<FJsonObject> UBFSpaceTypeData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("Name", Name);
	Json->SetStringField("Color", BFJsonFormFields::ColorText(Color));
	Json->SetBoolField("IsSellableOrRentable", bSellableOrRentable);
	Json->SetBoolField("ContributesToFAR", bContributesToFAR);
	Json->SetBoolField("ContributesToGFA", bContributesToGFA);
	Json->SetBoolField("IsVoid", bIsVoidSpace);
	// Computed by CanBeDeleted at the time of writing; InitFromJSONObject does not take it back.
	Json->SetBoolField("AllowDelete", CanBeDeleted());
	return Json;
}

void UBFSpaceTypeData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	Name = JsonObject->GetStringField("Name");
	Color = BFJsonFormFields::ReadColor(*JsonObject, "Color");
	bSellableOrRentable = JsonObject->GetBoolField("IsSellableOrRentable");
	bContributesToFAR = JsonObject->GetBoolField("ContributesToFAR");
	bContributesToGFA = JsonObject->GetBoolField("ContributesToGFA");
	bIsVoidSpace = JsonObject->GetBoolField("IsVoid");
}
