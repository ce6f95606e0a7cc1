/**
 * Builds a service path with every inserted value escaped as one path segment
 * (or one query value). Route parameters and share tokens come from addresses
 * anyone can craft; escaped, a value like "../user-memory" or "a&b#c" stays a
 * single value and can never turn a signed-in request into another path.
 */
export function servicePath(parts: TemplateStringsArray, ...values: (string | number)[]): string {
  return parts.reduce((path, part, i) => path + part + (i < values.length ? encodeURIComponent(String(values[i])) : ''), '');
}
