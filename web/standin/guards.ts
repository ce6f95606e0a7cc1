import { ServiceError } from './http';
import type { RouteContext } from './router';

/** The request body as an object of fields; anything else is a 400. */
export function bodyFields(ctx: RouteContext): Record<string, unknown> {
  const { body } = ctx;
  if (body === undefined) return {};
  if (typeof body !== 'object' || body === null || Array.isArray(body)) {
    throw new ServiceError(400, 'Request body must be a JSON object');
  }
  return body as Record<string, unknown>;
}

export function textField(fields: Record<string, unknown>, name: string): string {
  const value = fields[name];
  if (typeof value !== 'string') throw new ServiceError(400, `Field "${name}" must be text`);
  return value;
}

export function pageOf<T>(items: T[], query: URLSearchParams, defaultLimit: number) {
  const page = Math.max(1, Number(query.get('page') ?? 1) || 1);
  const limit = Math.max(1, Number(query.get('limit') ?? defaultLimit) || defaultLimit);
  const start = (page - 1) * limit;
  return {
    data: items.slice(start, start + limit),
    pagination: { page, limit, total: items.length, totalPages: Math.max(1, Math.ceil(items.length / limit)) },
  };
}

export const now = () => new Date().toISOString();
