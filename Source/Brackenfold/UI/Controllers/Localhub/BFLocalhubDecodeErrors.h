// What a typed-message decoder could not read: each key whose value was present but not of its
// kind, by its path inside the message ("assembly.products[2].role") and the reason. The record
// is decoded all the same, those members holding their absent values.
#pragma once

#include <string>
#include <vector>

struct FBFLocalhubDecodeError
{
	std::string Path;
	// A fixed text, such as "not a GUID" or "names no enumerator".
	const char* Reason = "";

	friend bool operator==(const FBFLocalhubDecodeError& A, const FBFLocalhubDecodeError& B)
	{
		return A.Path == B.Path && std::string(A.Reason) == B.Reason;
	}
};

using FBFLocalhubDecodeErrors = std::vector<FBFLocalhubDecodeError>;

// A decoded record with the keys that could not be read.
template <typename RecordType>
struct TBFLocalhubDecoded
{
	RecordType Record;
	FBFLocalhubDecodeErrors Errors;
};
