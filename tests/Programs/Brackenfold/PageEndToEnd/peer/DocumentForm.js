// The form in which the page writes objects into the document: a nested map carrying "_type" and
// "_id" beside its fields, ids as 32 hexadecimal digits, and weak references as nested maps of
// "_weakType" and "_weakTarget".

export function newId() {
  const bytes = new Uint8Array(16);
  globalThis.crypto.getRandomValues(bytes);
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("").toUpperCase();
}

export function documentObject(type, fields = {}, id = newId()) {
  return { _type: type, _id: id, ...fields };
}

export function weakReference(type, target) {
  return { _weakType: type, _weakTarget: typeof target === "string" ? target : target._id };
}

// An object map: the objects keyed by their ids.
export function objectMap(objects) {
  return Object.fromEntries(objects.map((object) => [object._id, object]));
}
