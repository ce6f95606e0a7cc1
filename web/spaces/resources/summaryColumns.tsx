import KeyboardArrowDownIcon from '@mui/icons-material/KeyboardArrowDown';
import KeyboardArrowRightIcon from '@mui/icons-material/KeyboardArrowRight';
import IconButton from '@mui/material/IconButton';
import type { GridColDef } from '@mui/x-data-grid';
import type { ResourceSummary } from '../../foundation/records';
import { summaryDuration, summaryStatus, summaryTitle } from './summaryCells';

export type SummaryRow = ResourceSummary & { rowKey: string };

function TitleCell({ row }: { row: SummaryRow }) {
  return (
    <div className="resource-summary-title">
      {row.spaceTitle && <span className="resource-summary-space">in {row.spaceTitle}</span>}
      <span className="resource-summary-name">{summaryTitle(row)}</span>
      {(row.highlights ?? []).map((highlight, index) => (
        <span key={index} className="resource-summary-highlight">
          • {highlight}
        </span>
      ))}
    </div>
  );
}

/**
 * The table's columns. Each sorts by the row's member of its field, whatever
 * the cell shows, so "Duration" sorts by the row's own `duration`.
 */
export function summaryColumns(expanded: ReadonlySet<string>, onToggle: (rowKey: string) => void): GridColDef<SummaryRow>[] {
  return [
    {
      field: 'expand',
      headerName: '',
      width: 50,
      sortable: false,
      renderCell: ({ row }) => (
        <IconButton size="small" aria-label={expanded.has(row.rowKey) ? 'Collapse' : 'Expand'} onClick={() => onToggle(row.rowKey)}>
          {expanded.has(row.rowKey) ? <KeyboardArrowDownIcon fontSize="small" /> : <KeyboardArrowRightIcon fontSize="small" />}
        </IconButton>
      ),
    },
    { field: 'title', headerName: 'Resource Title', flex: 2, renderCell: ({ row }) => <TitleCell row={row} /> },
    { field: 'mapCount', headerName: 'Maps', width: 100, type: 'number' },
    { field: 'cardCount', headerName: 'Cards', width: 100, type: 'number' },
    { field: 'insightCount', headerName: 'Insights', width: 100, type: 'number' },
    { field: 'contentType', headerName: 'Content Type', width: 120, renderCell: ({ row }) => row.contentType ?? '' },
    { field: 'duration', headerName: 'Duration', width: 100, renderCell: ({ row }) => summaryDuration(row) },
    { field: 'status', headerName: 'Status', width: 100, renderCell: ({ row }) => summaryStatus(row) },
  ];
}
