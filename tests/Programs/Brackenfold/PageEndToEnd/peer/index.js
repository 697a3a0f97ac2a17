// The page's document peer: one replica, its synchronisation channel and the document form.
export { ReadError, Reader, Writer } from "./Bytes.js";
export { UnsupportedContent } from "./Content.js";
export { decodeUpdate, decodeStateVector, encodeStateVector } from "./Update.js";
export { Replica, MapRef, ArrayRef, PlainValue } from "./Replica.js";
export * from "./Sync.js";
export * from "./DocumentForm.js";
export { connectDocument } from "./Connection.js";
