// IBFSerializableLegacy: the legacy JSON form of data objects (the outliner tree and the intermediary
// when objects are built from the shared document; not the project file). The data objects' bodies
// are those of UBFBaseDataObject; the interface's own are pure.
#pragma once

#include "Platform/Object/Interface.h"

#include <memory>

class FJsonObject;
class UBFProjectData;

class UBFSerializableLegacy : public UInterface
{
	DECLARE_CLASS(UBFSerializableLegacy, UInterface)
};

class IBFSerializableLegacy
{
	DECLARE_INTERFACE(IBFSerializableLegacy, UBFSerializableLegacy)

public:
	virtual std::shared_ptr<FJsonObject> GetJSONObject() const;
	virtual void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project);
};
