import Box from '@mui/material/Box';
import CircularProgress from '@mui/material/CircularProgress';
import Pagination from '@mui/material/Pagination';
import Typography from '@mui/material/Typography';
import { DataGrid } from '@mui/x-data-grid';
import { useCallback, useMemo, useState, type ReactNode } from 'react';
import { getUserResourceSummaries } from '../foundation/api';
import { selectCurrentUser, selectResourceSummaries, useAppDispatch, useAppSelector } from '../foundation/store';
import { useLatestLoad } from './common/useLatestLoad';
import { keyedRows } from './resources/summaryCells';
import { summaryColumns } from './resources/summaryColumns';

/** How many rows the service sends a page. */
export const SUMMARIES_PER_PAGE = 50;

const FAILED_TO_LOAD = 'Failed to load resource summaries';

/** Every resource the user saved, across spaces, in one table paged by the service. */
export function ResourcesPage() {
  const dispatch = useAppDispatch();
  const user = useAppSelector(selectCurrentUser);
  const summaries = useAppSelector(selectResourceSummaries);
  const [page, setPage] = useState(1);
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());

  const userId = user?.id;
  const load = userId
    ? () =>
        dispatch(getUserResourceSummaries({ userId, page, limit: SUMMARIES_PER_PAGE }))
          .unwrap()
          .then(
            () => null,
            (error: { message?: string }) => error.message || FAILED_TO_LOAD,
          )
    : null;
  const { loading, outcome: error } = useLatestLoad(JSON.stringify([userId, page]), load);

  const toggle = useCallback(
    (rowKey: string) =>
      setExpanded((last) => {
        const next = new Set(last);
        if (!next.delete(rowKey)) next.add(rowKey);
        return next;
      }),
    [],
  );
  const columns = useMemo(() => summaryColumns(expanded, toggle), [expanded, toggle]);
  const rows = useMemo(() => keyedRows(summaries.data ?? []), [summaries.data]);

  let body: ReactNode;
  if (loading) {
    body = (
      <Box className="resources-page-state" aria-busy="true">
        <CircularProgress aria-label="Loading resources" />
      </Box>
    );
  } else if (error) {
    body = (
      <Box className="resources-page-state">
        <Typography color="error">{error}</Typography>
      </Box>
    );
  } else if (rows.length === 0) {
    body = (
      <Box className="resources-page-state">
        <Typography>No resources found</Typography>
      </Box>
    );
  } else {
    body = (
      <div className="highlights-container">
        <div className="highlights-content">
          <div className="data-grid-container">
            <DataGrid
              className="highlights-datagrid"
              rows={rows}
              columns={columns}
              getRowId={(row) => row.rowKey}
              initialState={{ pagination: { paginationModel: { pageSize: 100 } } }}
              pageSizeOptions={[100]}
              disableColumnFilter
              disableColumnSelector
              disableDensitySelector
              disableRowSelectionOnClick
              getRowHeight={() => 'auto'}
            />
          </div>
          {summaries.pagination.totalPages > 1 && (
            <div className="pagination-container">
              <Pagination
                size="large"
                color="primary"
                count={summaries.pagination.totalPages}
                page={page}
                onChange={(_event, chosen) => setPage(chosen)}
              />
            </div>
          )}
        </div>
      </div>
    );
  }
  return (
    <div className="resources-page" data-screen="ResourcesPage">
      {body}
    </div>
  );
}
