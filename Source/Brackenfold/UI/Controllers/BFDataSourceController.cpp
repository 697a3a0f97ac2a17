/*
 * Answers one page event by building a query from its JSON: the named objects become the sources,
 * the property record says what is asked, and the collected results are sent back. Data that
 * yields no object still gets an answer, from a query with no sources and a default property.
 */
#include "Source/Brackenfold/UI/Controllers/BFDataSourceController.h"

#include "Platform/Core/Guid.h"
#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/UI/Controllers/BFDataSourceQuery.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

FBFBindingCallbackResponse FBFDataSourceController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	const UBFProjectData* Project = GetProjectData();
	if (!FStringUtils::Equals(EventName, "get_data_sources", ESearchCase::IgnoreCase) || Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	FBFDataSourceQuery Query;
	const FJsonValueArrayType* Named = nullptr;
	if (Data != nullptr && Data->TryGetArrayField("DataSourceSources", Named) && Named != nullptr)
	{
		for (const std::shared_ptr<FJsonValue>& Entry : *Named)
		{
			std::shared_ptr<FJsonObject> Fields;
			std::string Text;
			FGuid Guid;
			// An entry counts only if it is an object whose Guid parses and is found in the
			// project; others are skipped. Three entries with one unknown Guid give a query over
			// two objects.
			if (Entry != nullptr && Entry->TryGetObject(Fields) && Fields != nullptr && Fields->TryGetStringField("Guid", Text) && FGuid::Parse(Text, Guid))
			{
				if (UBFBaseDataObject* Object = Project->FindObjectByGuid(Guid))
				{
					Query.Sources.push_back(Object);
				}
			}
		}
	}
	std::shared_ptr<FJsonObject> Property;
	if (Data != nullptr && Data->TryGetObjectField("Property", Property) && Property != nullptr)
	{
		Query.Property = FBFPropertyRecord::FromJson(*Property);
	}
	// Has to follow the filling of Sources and Property, which it works from; Results is moved out
	// afterwards.
	Query.CollectCommonDataSources();
	auto Answer = std::make_shared<FJsonObject>();
	Answer->SetArrayField("DataSourceSet", std::move(Query.Results));
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(Answer));
}
