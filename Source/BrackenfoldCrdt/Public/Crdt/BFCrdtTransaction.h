// The scope of one read or read-write transaction on a shared document, shared by the archives
// that read and write schema objects in it. It keeps alive, until it ends, the values the library
// handed out during the scope, the UTF-8 texts handed to it, and the schema objects read.
//
// A scope without a document, or whose transaction the library would not begin (another one is
// open), is invalid: it reports that once, and every archive over it does nothing.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FBFCrdtTransaction
{
public:
	// On the current document of the shared-state document.
	explicit FBFCrdtTransaction(bool bInWrite);
	FBFCrdtTransaction(CrdtDoc* Doc, bool bInWrite);
	// Commits, then frees what the scope kept.
	~FBFCrdtTransaction();
	FBFCrdtTransaction(const FBFCrdtTransaction&) = delete;
	FBFCrdtTransaction& operator=(const FBFCrdtTransaction&) = delete;

	bool IsValid() const { return Transaction != nullptr; }
	bool IsWrite() const { return bWrite && Transaction != nullptr; }
	CrdtTxn* Get() const { return Transaction; }

	// Kept until the scope ends; null is accepted. Returns Output.
	CrdtOutput* RegisterOutput(CrdtOutput* Output);
	// A UTF-8 copy that stays valid until the scope ends.
	const char* KeepUtf8(std::string_view Text);
	// "_id" of the map parsed as a GUID; the zero GUID when absent, not a string or not a GUID.
	FGuid ReadId(const CrdtBranch* Map) const;
	// "_type" of the map; empty when absent or not a string.
	std::string ReadType(const CrdtBranch* Map) const;
	bool HasId(const CrdtBranch* Map) const;
	// Kept alive until the scope ends, in the order read.
	const std::shared_ptr<FBFSchemaObject>& TrackReadObject(const std::shared_ptr<FBFSchemaObject>& Object);
	const std::vector<std::shared_ptr<FBFSchemaObject>>& GetReadObjects() const { return ReadObjects; }

private:
	void Begin(CrdtDoc* Doc);

	bool bWrite = false;
	CrdtTxn* Transaction = nullptr;
	std::vector<CrdtOutput*> Outputs;
	// A deque never moves its elements, so the texts stay where they are.
	std::deque<std::string> KeptStrings;
	std::vector<std::shared_ptr<FBFSchemaObject>> ReadObjects;
};
