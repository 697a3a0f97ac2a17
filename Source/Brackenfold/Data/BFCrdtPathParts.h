// The writer and resolver callables of change paths over data objects. A writer holds its object
// weakly and builds nothing once the object is gone; a resolver receives the project as the
// opaque object the shared-state module passes.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <utility>

namespace BFCrdtPathParts
{
// Write(const T&) builds the object's schema object while the object lives.
template <typename T, typename WriteType>
FBFCrdtWriter MakeWriter(const T* Object, WriteType Write)
{
	TWeakObjectPtr<T> Weak(const_cast<T*>(Object));
	return [Weak, Write = std::move(Write)]() -> std::shared_ptr<FBFSchemaObject> {
		const T* Live = Weak.Get();
		if (Live == nullptr)
		{
			return nullptr;
		}
		return Write(*Live);
	};
}

// The object's own WriteCrdtObject.
template <typename T>
FBFCrdtWriter MakeWriter(const T* Object)
{
	return MakeWriter(Object, [](const T& Live) { return Live.WriteCrdtObject(); });
}

// Answer(UBFProjectData&) for a project; false for anything else.
template <typename AnswerType>
FBFCrdtResolver MakeResolver(AnswerType Answer)
{
	return [Answer = std::move(Answer)](UObject* Project) {
		UBFProjectData* ProjectData = Cast<UBFProjectData>(Project);
		return ProjectData != nullptr && Answer(*ProjectData);
	};
}
}
