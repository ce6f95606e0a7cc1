import type { ListReply, Pagination, ResourceSummaryPage } from './records';

/** The items of a list reply, whichever of its two shapes it came in. */
export function readListItems<T>(reply: ListReply<T> | null | undefined): T[] {
  if (Array.isArray(reply)) return reply;
  if (reply && Array.isArray(reply.data)) return reply.data;
  return [];
}

/** The pagination of a list reply; a plain array carries none. */
export function readListPagination<T>(reply: ListReply<T> | null | undefined): Pagination | null {
  if (!reply || Array.isArray(reply)) return null;
  return reply.pagination ?? null;
}

/** What readers of the resources list use while the store holds none. */
export function emptyResourceSummaryPage(): ResourceSummaryPage {
  return { data: [], pagination: { page: 1, limit: 50, total: 0, totalPages: 0 } };
}
