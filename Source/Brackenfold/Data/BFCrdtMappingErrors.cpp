// The writers of pipeline errors: keyed error messages, legacy error entries and their selection
// keys.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/BFPipelineErrorNames.h"
#include "Source/Brackenfold/Data/Structures/BFErrorList.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineError.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <string>

namespace
{
// An error message or a legacy error: the error's id, the name of its code and its building.
template <typename SchemaType>
std::shared_ptr<SchemaType> MakeErrorObject(const FBFPipelineError& Error)
{
	// Both error forms carry these three fields, so the template fills them once and the callers
	// add what differs. The id is the error's own, not a derived one.
	auto Object = SchemaType::Create();
	Object->Id = Error.Id;
	Object->KeyedError = std::string(BFPipelineErrorNames::GetErrorIdentifier(static_cast<uint32>(Error.Code)));
	Object->Building = FBFSchemaWeakRef(Error.OwnerId, "building");
	return Object;
}
}

// Folds the error's id, the main object and each valid sub-object into the key's id. With error E,
// main object M and a valid SubObjectOne S, the id is Combine(Combine(E, M), S); without S it is
// Combine(E, M). Starting from the error's id keeps the same selection in two errors as two
// objects.
std::shared_ptr<BFSchema::selectionKey> FBFCrdtMapping::WriteErrorSelectionKey(const FGuid& ErrorId, const FBFWeakRefSelectionKey& Key)
{
	auto Object = BFSchema::selectionKey::Create();
	FGuid Id = FBFGuidUtils::Combine(ErrorId, Key.MainObject);
	if (Key.SubObjectOne.IsValid())
	{
		Id = FBFGuidUtils::Combine(Id, Key.SubObjectOne);
	}
	if (Key.SubObjectTwo.IsValid())
	{
		Id = FBFGuidUtils::Combine(Id, Key.SubObjectTwo);
	}
	Object->Id = Id;
	Object->MainObject = Key.MainObject;
	Object->SubObject1 = Key.SubObjectOne;
	Object->SubObject2 = Key.SubObjectTwo;
	return Object;
}

std::shared_ptr<BFSchema::errorMessage> FBFCrdtMapping::WriteErrorMessage(const FBFPipelineError& Error)
{
	auto Object = MakeErrorObject<BFSchema::errorMessage>(Error);
	// The system key has no data object behind it, so its id is hashed from the error's id and
	// stays the same on each write.
	Object->SystemKey->Id = FBFGuidUtils::HashString(Error.Id, std::string_view("SystemKey"));
	Object->SystemKey->ContextObject = Error.SourceId;
	Object->SystemKey->SystemName = std::string(BFPipelineErrorNames::GetErrorSourceName(Error.SourceKind));
	for (const FBFProductInstanceKey& Instance : Error.RelatedInstances)
	{
		Object->ProductInstanceKeys.push_back(WriteProductInstanceKey(Instance));
	}
	for (const FBFWeakRefSelectionKey& Key : Error.SelectionKeys)
	{
		Object->DriverSelectionKeys.push_back(WriteErrorSelectionKey(Error.Id, Key));
	}
	Object->bSendToMonitoring = false;
	// Without a debug message, DeveloperContext keeps the value it was created with.
	if (Error.DebugMessage.has_value())
	{
		Object->DeveloperContext = *Error.DebugMessage;
	}
	return Object;
}

// The legacy form has room for one driver and one product instance, so only the front of each list
// is written: selection keys A and B give A. An empty list gives a default key or a weak reference
// with a default id.
std::shared_ptr<BFSchema::error> FBFCrdtMapping::WriteLegacyError(const FBFPipelineError& Error)
{
	auto Object = MakeErrorObject<BFSchema::error>(Error);
	Object->InstigatorDriver = WriteErrorSelectionKey(Error.Id, Error.SelectionKeys.empty() ? FBFWeakRefSelectionKey() : Error.SelectionKeys.front());
	Object->InstigatorProductInstance =
		FBFSchemaWeakRef(Error.RelatedInstances.empty() ? FGuid() : Error.RelatedInstances.front().InstanceId, "productInstance");
	return Object;
}

std::shared_ptr<BFSchema::errorList> FBFErrorList::WriteCrdtObject(const FBFErrorList& List, const FGuid& ListId)
{
	auto Object = BFSchema::errorList::Create();
	Object->Id = ListId;
	// Read once before the loops, so a single write puts its errors either all in Messages or all
	// in Errors.
	const bool bKeyed = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ImprovedErrors);
	// The groups are flattened; their keys are not written.
	for (const auto& Group : List.Errors)
	{
		for (const FBFPipelineError& Error : Group.Value)
		{
			if (bKeyed)
			{
				Object->Messages.Add(FBFCrdtMapping::WriteErrorMessage(Error));
			}
			else
			{
				Object->Errors.push_back(FBFCrdtMapping::WriteLegacyError(Error));
			}
		}
	}
	return Object;
}
