// The visibility state owner's JSON form.
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"

#include "Platform/Json/JsonObject.h"

std::shared_ptr<FJsonObject> UBFVisibilityStateOwner::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetObjectField("VisibilityState", CurrentState.GetJSONObject());
	return Json;
}

void UBFVisibilityStateOwner::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	// The state is read from where the writer puts it; a form that holds its layers and chain at
	// the top is read from there.
	std::shared_ptr<FJsonObject> StateForm;
	if (!JsonObject->TryGetObjectField("VisibilityState", StateForm) || StateForm == nullptr)
	{
		StateForm = JsonObject;
	}
	FBFVisibilityState Read;
	Read.InitFromJSONObject(StateForm, Project);
	CurrentState = Read;
}
