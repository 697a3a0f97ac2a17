// The project in the shared document: the root of the change paths and the underlay images the
// appliers take over.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

FBFCrdtChangePath UBFProjectData::GetChangePath() const
{
	FBFCrdtChangePath Path;
	Path.InitRoot(GetObjectId(), BFCrdtPathParts::MakeWriter(this, [](const UBFProjectData& Live) { return FBFCrdtMapping::WriteProject(Live); }));
	return Path;
}

UBFReferenceUnderlayImageData* UBFProjectData::FindStubOrCreateUnderlayImage(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image, UObject* Outer)
{
	UObject* ImageOuter = Outer != nullptr ? Outer : this;
	if (const TObjectPtr<UBFBaseDataObject>* Stub = StubbedObjectsFromCrdt.Find(Image->Id))
	{
		if (UBFReferenceUnderlayImageData* StubImage = Cast<UBFReferenceUnderlayImageData>(Stub->Get()))
		{
			if (StubImage->GetOuter() != ImageOuter)
			{
				StubImage->Rename(nullptr, ImageOuter);
			}
			StubbedObjectsFromCrdt.Remove(Image->Id);
			return StubImage;
		}
	}
	UBFReferenceUnderlayImageData* Created = NewObject<UBFReferenceUnderlayImageData>(ImageOuter);
	Created->SetObjectId(Image->Id);
	RegisterCreatedObject(Created);
	return Created;
}

UBFBaseDataObject* UBFProjectData::FindOrCreateStubFromCrdt(const FGuid& Id, const UClass* Class)
{
	if (!Id.IsValid() || Class == nullptr)
	{
		return nullptr;
	}
	if (UBFBaseDataObject* Found = FindObjectByGuid(Id))
	{
		return Found->IsA(Class) ? Found : nullptr;
	}
	UBFBaseDataObject* Stub = NewObject<UBFBaseDataObject>(this, Class);
	Stub->SetObjectId(Id);
	RegisterCreatedObject(Stub);
	StubbedObjectsFromCrdt.Add(Id, Stub);
	return Stub;
}
