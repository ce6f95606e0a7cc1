/** Raised before sending when a path parameter would name another path than the one the call means. */
export class UnsafePathParameterError extends Error {
  constructor(value: string) {
    super(`Refusing to send a service request with the path parameter "${value}"`);
    this.name = 'UnsafePathParameterError';
  }
}

// Escaping leaves these as they are, and the URL parser then drops or climbs
// them: "/spaces/S/playlists/.." would reach "/spaces/S/".
const DOT_OR_EMPTY_SEGMENTS = new Set(['', '.', '..']);

/**
 * Builds a service path with every inserted value escaped as one path segment
 * (or one query value). Route parameters and share tokens come from addresses
 * anyone can craft; escaped, a value like "../user-memory" or "a&b#c" stays a
 * single value and can never turn a signed-in request into another path. A
 * path parameter that is empty, "." or ".." is refused outright.
 */
export function servicePath(parts: TemplateStringsArray, ...values: (string | number)[]): string {
  let path = parts[0];
  values.forEach((value, i) => {
    const text = String(value);
    const inQuery = path.includes('?');
    if (!inQuery && DOT_OR_EMPTY_SEGMENTS.has(text)) throw new UnsafePathParameterError(text);
    path += encodeURIComponent(text) + parts[i + 1];
  });
  return path;
}
